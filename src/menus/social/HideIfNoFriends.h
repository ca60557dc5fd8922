#pragma once

#include "Prelude.h"
#include "menus/MenuGuiController.h"

namespace commonwood {

/// Shows `target` only to a player who has friends.
class HideIfNoFriends : public Component {
 public:
  Link<Object> target;

  void OnEnable() override { Update(); }
  /// The list may arrive while the screen is open.
  void Update() override { target->SetActive(!Menu().GetFriends().empty()); }
};

}  // namespace commonwood
