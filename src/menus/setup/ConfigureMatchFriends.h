#pragma once

#include "Prelude.h"

namespace commonwood {

class Slot;

/// The set-up of a match with friends and bots.
class ConfigureMatchFriends : public Component {
 public:
  Link<Slot> me;
  std::vector<Link<Slot>> slots;

  /// There is a friend's seat, and every one has its friend.
  bool CanStart() const;
  /// Sends the invitations. The room opens when the server answers.
  void StartGame();
  void SelectNetWorking();
  void Back();

  void OnEnable() override;
};

}  // namespace commonwood
