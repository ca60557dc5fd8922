#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "match/OnlineMatch.h"

namespace commonwood {

class SaveController;

/// The turns that the player has ended and the server has not settled yet, one a match, and what the player
/// is still to be told of them, or of the save itself. A turn is kept in the save from the click that ends it
/// until an answer of the server settles it; a notice, until it has been shown. So neither a quit, a close
/// nor a kill loses a turn, or what the player is to hear of it.
///
/// The server settles a turn with a record of its match at its version or later, which holds the turn or
/// another seat's play in its place, or with a refusal, which says the last version that it took from this
/// player there. Nothing is kept, sent or settled while the save's turns are another player's (Handover).
class Outbox {
 public:
  using Upload = OnlineMatch::Upload;

  static constexpr const char* kTurns = "Unsent";
  static constexpr const char* kUntold = "Untold";

  /// What the player is to hear of a turn of theirs.
  enum class News {
    Dropped,           ///< It waited on this device, and the match went on without it.
    SeatLetGo,         ///< The server let the seat go while the player was in the match.
    CountedThenLetGo,  ///< The server took it, and has let the seat go since.
    CountedAndOver,    ///< The server took it, and it ended the match.
    /// The server let the seat go while it waited for a turn that this device plays for a bot.
    SeatLetGoOverABot,
    // Of no turn: their match is kNoMatch.
    HandedOver,  ///< The save's matches and kept turns, another player's, are kept aside.
    SetAside,    ///< The save file couldn't be read, and is kept aside.
  };
  static constexpr int kNoMatch = -1;
  struct Notice {
    News news;
    int match;
    bool operator==(const Notice&) const = default;
  };

  /// What an answer of the server has done to the turn kept for its match.
  struct Outcome {
    bool settled = false;  ///< A turn was kept for it, and no longer is.
    std::optional<News> news;
  };

  explicit Outbox(SaveController& store) : store(store) {}

  /// By match. Text that can't be read is kept as "Save_1.save.Unsent.unreadable", and gives no turn.
  std::map<int, Upload> Turns();
  bool Holds(int match) { return Turns().contains(match); }
  bool Empty() const;
  /// In place of what was kept for that match, and written at once.
  void Keep(int match, const Upload& upload);

  /// A record of that match has come from the server.
  Outcome Heard(int match, int version, const std::string& data);
  /// The server no longer has this player in that match. `taken` is the last version that it took from them
  /// there, if it says; a turn that it didn't take is told as `ifDropped`.
  Outcome Refused(int match, std::optional<int> taken, News ifDropped = News::Dropped);

  /// What the player is still to be told, oldest first.
  std::vector<Notice> Untold();
  /// Written at once, and kept until it is Told.
  void Owe(const Notice& notice);
  /// The player has seen it.
  void Told(const Notice& notice);

 private:
  friend class Handover;

  /// Whoever's they are.
  std::map<int, Upload> Read();
  void Write(const std::map<int, Upload>& turns);
  void WriteUntold(const std::vector<Notice>& notices);
  /// What can't be read is kept beside the save file as "Save_1.save.<key>.unreadable", and then goes.
  void SetAside(const char* key, const std::string& text);
  /// Takes the turn of that match out, written at once.
  std::optional<Upload> Forget(int match);

  SaveController& store;
};

}  // namespace commonwood
