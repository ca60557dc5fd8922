#pragma once

#include "Prelude.h"
#include "online/BDController.h"

namespace commonwood {

class FriendSelectionItem;
class Slot;

/// The panel from which a seat's friend is picked.
class FriendSelection : public Component {
 public:
  Link<Object> container;
  Prefab<FriendSelectionItem> itemPrefab;
  /// The friends who already have a seat.
  std::vector<BDController::Friend> invited;

  /// Opens the panel for that seat.
  void Init(Slot& slot);
  void Selected(const BDController::Friend& chosen);

 private:
  Link<Slot> target;
};

}  // namespace commonwood
