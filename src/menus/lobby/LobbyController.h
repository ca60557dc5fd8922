#pragma once

#include "Prelude.h"

namespace commonwood {

/// Runs the waiting room for as long as it is shown: it gathers a quick match's opponents, or waits for the
/// invited friends' answers.
class LobbyController : public Component {
 public:
  /// The nicknames that opponents may bear. The server's are added to them.
  std::vector<std::string> names;
  /// Emptied when the room closes.
  Link<Object> container;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine AddingPlayers(int opponents);
  Routine LearnNames();
  Routine WaitingFriends();
};

}  // namespace commonwood
