#pragma once

#include "Prelude.h"
#include "online/BDController.h"

namespace commonwood {

class FriendSelectionItem;

/// Lists the Steam friends who are online, and invites the chosen one to the current lobby.
class FriendSelectionSteam : public Component {
 public:
  Link<Object> container;
  Prefab<FriendSelectionItem> itemPrefab;
  /// Nobody is offered twice.
  std::vector<std::uint64_t> invited;

  void Selected(const BDController::Friend& chosen);

  void OnEnable() override;
};

}  // namespace commonwood
