/*
 * Rebuilds the list of online friends at each showing and invites the one whose row is clicked.
 * The rows carry text, so an id travels as decimal digits and is parsed back in Selected.
 */
#include "menus/setup/FriendSelectionSteam.h"

#include <algorithm>

#include "menus/setup/FriendSelectionItem.h"
#include "online/stores/SteamClient.h"
#include "platform/Strings.h"

namespace commonwood {

void FriendSelectionSteam::OnEnable() {
  container->DestroyChildren();
  const platform::StoreClient* steam = SteamClient::Running();
  // Without Steam the panel stays empty.
  if (!steam) return;
  for (const auto& [id, name, online] : steam->Friends()) {
    if (!online || std::ranges::count(invited, id) > 0) continue;
    Instantiate(itemPrefab, *container)
        .Init({name, std::to_string(id)}, std::bind_front(&FriendSelectionSteam::Selected, this));
  }
}

void FriendSelectionSteam::Selected(const BDController::Friend& chosen) {
  // Asked for again, because Steam may have stopped since the list was built.
  platform::StoreClient* steam = SteamClient::Running();
  const auto id = platform::ParseNumber<std::uint64_t>(chosen.id);
  if (steam && id) {
    invited.push_back(*id);
    steam->Invite(*id);
  } else {
    LogError("{} can't be invited", chosen.nickname);
  }
  Self().SetActive(false);
}

}  // namespace commonwood
