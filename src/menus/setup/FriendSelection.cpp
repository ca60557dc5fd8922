/*
 * Offers the friends who have no seat yet and puts the chosen one into the slot that opened the
 * panel. The slots also edit `invited`: one that changes its state takes its friend out.
 */
#include "menus/setup/FriendSelection.h"

#include <algorithm>
#include "menus/MenuGuiController.h"
#include "menus/setup/FriendSelectionItem.h"
#include "menus/setup/Slot.h"

namespace commonwood {

void FriendSelection::Init(Slot& slot) {
  Self().SetActive(true);
  target = slot;
  container->DestroyChildren();
  for (const BDController::Friend& candidate : Menu().GetFriends()) {
    if (std::ranges::count(invited, candidate.id, &BDController::Friend::id) > 0) continue;
    Instantiate(itemPrefab, *container).Init(candidate, [this](const auto& chosen) { Selected(chosen); });
  }
}

void FriendSelection::Selected(const BDController::Friend& chosen) {
  // Frees the friend picked earlier for this seat, and must run before SetFriend overwrites that
  // record.
  std::erase(invited, target->friendData);
  invited.push_back(chosen);
  target->SetFriend(chosen.nickname, chosen.id);
  Self().SetActive(false);
}

}  // namespace commonwood
