#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>

#include "Prelude.h"
#include "engine/ui/Text.h"
#include "platform/Files.h"

namespace commonwood {

/// Tells the player what this device can't do for them: keep what they do, prove their old account, or
/// send their turn at once.
/// A notice stays until its button is pressed. It shows over every scene and never stops play: only its own
/// sheet takes clicks. Those of turns and seats are told for every one, once a match; each of the others
/// once a run. `told` hears when the player has seen one: its button pressed, or a second on the screen.
class Notices : public Component {
 public:
  enum class Kind { CannotSave, NewPlayer, TurnKept, TurnNotSent, SeatLetGo, TurnCounted, SaveSetAside };
  using Told = std::function<void()>;

  Link<Object> sheet;
  Link<Text> title, reason, advice;
  /// One for each Kind, beside the texts.
  std::vector<Link<Object>> icons;

  /// Nothing can be kept, for that cause: the first write that fails tells it.
  void CannotSave(std::error_code cause);
  /// This device can't prove the player that its save names, and plays as another.
  void NewPlayer(Told told = {});
  /// The save file couldn't be read, and is kept aside.
  void SaveSetAside(Told told = {});
  /// A turn that the server couldn't take before the player left waits on this device, for that match.
  void TurnKept(int match);
  /// A turn that waited on this device came too late: the match went on without it.
  void TurnNotSent(int match, Told told = {});
  /// The server let the player's seat go while they were in the match, which goes on without them: it waited
  /// for their own turn, or `overABot` for one that this device plays for a bot.
  void SeatLetGo(int match, bool overABot, Told told = {});
  /// The server had taken the turn that waited on this device, which `ended` the match, or after which it let
  /// the seat go.
  void TurnCounted(int match, bool ended, Told told = {});
  /// The turn kept for that match has been sent and taken, or dropped: what was told of its keeping no
  /// longer holds, and goes from the sheet or from those waiting for it.
  void TurnSettled(int match);
  /// The sheet's button. A notice told meanwhile comes next.
  void Dismiss();

  void Update() override;

  /// The key of the text that tells why nothing can be kept.
  static std::string ReasonFor(std::error_code cause);

 private:
  struct Notice {
    Kind kind;
    std::string title, reason, advice;
    int match = -1;  ///< Of the turn that it tells of.
    std::vector<Told> told;
  };

  void Tell(Notice notice);
  void Tell(Notice notice, Told told);
  void TellOfTurn(Notice notice, int match, Told told);
  /// The player has seen the one showing.
  void Seen();

  std::deque<Notice> waiting;
  std::set<Kind> told;
  std::optional<Notice> showing;
  double shownSince = 0;

  std::mutex mutex;
  std::optional<std::error_code> failedWrite;  ///< The tap may hear of it on any thread.
  platform::WriteFailureTap tap{[this](const std::filesystem::path&, std::error_code error) {
    const std::scoped_lock lock(mutex);
    if (!failedWrite) failedWrite = error;
  }};
};

}  // namespace commonwood
