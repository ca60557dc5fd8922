/*
 * Collects the friends and bots chosen in the slots and has the server invite those friends.
 * Opening the screen forgets who was invited before, and StartGame does nothing until CanStart
 * holds.
 */
#include "menus/setup/ConfigureMatchFriends.h"

#include <algorithm>
#include "match/MainController.h"
#include "menus/MenuGuiController.h"
#include "menus/setup/FriendSelection.h"
#include "menus/setup/Slot.h"
#include "online/SocketsController.h"

namespace commonwood {

void ConfigureMatchFriends::OnEnable() { Menu().friendSelectionPanel->invited.clear(); }

bool ConfigureMatchFriends::CanStart() const {
  return CountSeats(slots, &Slot::Friend) > 0 && std::ranges::none_of(slots, &Slot::AwaitsFriend);
}

void ConfigureMatchFriends::StartGame() {
  if (!CanStart()) return;
  std::vector<std::string> ids;
  for (const Link<Slot>& slot : slots) {
    // CanStart has already ensured that a seat showing a friend also holds an id.
    if (slot->Friend->IsActive()) ids.push_back(slot->friendData.id);
  }

  MainController& hub = Hub();
  // Both numbers are set before the invitation, which reads the bots back from the hub.
  hub.SetEnemies(static_cast<int>(ids.size()));
  hub.SetBots(CountSeats(slots, &Slot::Bot));
  Log("Configuras para {} bots y {} amigos", hub.EnemyBots, hub.playersNum);
  for (const std::string& id : ids) hub.AddLog("invitando a " + id);
  Menu().Notify("Invitation to Game"_tr, "PushNotificationMatch"_tr, ids);
  Server().CreateInvitation(hub.friendId, ids, hub.EnemyBots, hub.region);
  // The room goes by the inviter's own id.
  hub.roomId = hub.friendId;
}

void ConfigureMatchFriends::SelectNetWorking() { Hub().GenerateAndroidGame(); }

void ConfigureMatchFriends::Back() {
  // Only going back gives up the match with friends; SelectNetWorking by itself leaves the flag
  // alone.
  Hub().withFriends = false;
  SelectNetWorking();
}

}  // namespace commonwood
