/*
 * Carries out the player's answer to an invitation. Accept looks for an empty slot, and Join
 * points the hub at that slot and the invitation's room before telling the server. With no empty
 * slot but a live connection, AcceptOnceListed gets the server's match list first and then looks
 * again.
 */
#include "menus/social/InvitationGUI.h"

#include <algorithm>
#include "engine/ui/Text.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/MenuGuiController.h"
#include "menus/Patience.h"
#include "online/SocketsController.h"

namespace commonwood {

void InvitationGUI::Load(std::string roomId, const std::string& name, int botSeats, std::string regionId) {
  id = std::move(roomId);
  nombre->text = name;
  bots = botSeats;
  world = std::move(regionId);
}

namespace {

// Gives the index of the first empty slot, or nullopt when all are taken: for taken, empty, empty
// it gives 1.
std::optional<std::size_t> FreeSlot() {
  const std::vector<MatchData> slots = Hub().saveController->LoadSlots();
  const auto free = std::ranges::find(slots, true, &MatchData::empty);
  if (free == slots.end()) return std::nullopt;
  return static_cast<std::size_t>(free - slots.begin());
}

}  // namespace

void InvitationGUI::Accept() {
  if (!Hub().OnlinePlayOpen()) return Menu().oldMatches->SetActive(true);
  if (const std::optional<std::size_t> free = FreeSlot()) return Join(*free);
  // What the slots hold may no longer be so on the server.
  if (!Server().connected()) return Menu().ShowNoEmptySlot();
  StartRoutine(AcceptOnceListed());
}

Routine InvitationGUI::AcceptOnceListed() {
  MenuGuiController& menu = Menu();
  menu.AskMatches();
  co_await Patiently([&menu] { return menu.matchDatasReady; });
  // If the wait ended without the list, or the list had rows, no slot is cleared.
  if (menu.matchDatasReady && menu.matchRowsHeard == 0) {
    const std::vector<MatchData> slots = Hub().saveController->LoadSlots();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
      if (!slots[slot].empty && slots[slot].withFriends) Hub().RemoveGame(static_cast<int>(slot));
    }
  }
  // The slots are loaded afresh, because the loop above may have emptied some.
  if (const std::optional<std::size_t> free = FreeSlot()) co_return Join(*free);
  menu.ShowNoEmptySlot();
}

void InvitationGUI::Join(std::size_t slot) {
  MainController& hub = Hub();
  hub.slotSelected = static_cast<int>(slot);
  hub.SetBots(bots);
  hub.UpdateRegion(world);
  hub.withFriends = true;
  hub.roomId = id;
  Server().AcceptInvitation(id);
  Server().DeleteInvitationGame(id);
  Menu().SetToDisconnect();
  Menu().ToLobby();
  Menu().AskSocial();
}

void InvitationGUI::Reject() {
  Server().RefuseInvitation(id);
  Self().Destroy();
  Server().DeleteInvitationGame(id);
  Menu().AskSocial();
}

Routine InvitationGUI::Dismiss() {
  co_await NextFrame();
  Menu().AskSocial();
  Self().Destroy();
}

}  // namespace commonwood
