#pragma once

#include <optional>
#include <string>

namespace commonwood {

/// Where this device stands in the hand-over of an online match's turns. The server's record is the truth: a
/// turn counts once its record has come back, and a device that finds itself out of step starts over from the
/// record.
struct OnlineMatch {
  struct Upload {
    std::string data;
    std::string turno;
    int version = 0;
    bool final = false;  ///< It ends the match.
    /// Played here for a bot's seat, or the record that sets the match up: nothing of the player's own.
    bool forBot = false;
  };

  /// The scene is set up and takes records.
  bool listening = false;
  /// This device has begun to play the turn that the last record names, for its own seat or a bot's.
  bool turnTaken = false;
  /// The result is on show.
  bool over = false;
  /// The local seat's turn, kept on the device and sent from the moment the player ended it, while its end
  /// plays out.
  std::optional<Upload> ended;
  /// A record at least as new as `ended`, which came while the end of that turn still played out: it is taken
  /// once the end has played out, as the scene then shows what the record holds.
  struct Record {
    int version = 0;
    std::string data, sender, owner;
  };
  std::optional<Record> heldBack;
  /// Sent again at every poll until a record at least as new has come back. It is kept on the device too
  /// (Outbox), so that neither leaving nor a crash loses it.
  std::optional<Upload> unconfirmed;
  /// The server has answered the upload with a record at least as new, which waits for the end to play out:
  /// sending it again would only be refused.
  bool Answered() const { return unconfirmed && heldBack && heldBack->version >= unconfirmed->version; }
  /// Seconds spent waiting for something that the server owes.
  float silence = 0;
};

}  // namespace commonwood
