#include "menus/social/InvitationGUI.h"

#include <algorithm>
#include "engine/ui/Text.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/MenuGuiController.h"
#include "online/SocketsController.h"

namespace commonwood {

void InvitationGUI::Load(std::string roomId, const std::string& name, int botSeats, std::string regionId) {
  id = std::move(roomId);
  nombre->text = name;
  bots = botSeats;
  world = std::move(regionId);
}

void InvitationGUI::Accept() {
  MainController& hub = Hub();
  if (!hub.OnlinePlayOpen()) return Menu().oldMatches->SetActive(true);
  const std::vector<MatchData> slots = hub.saveController->LoadSlots();
  const auto free = std::ranges::find(slots, true, &MatchData::empty);
  if (free == slots.end()) return Menu().ShowNoEmptySlot();

  hub.slotSelected = static_cast<int>(free - slots.begin());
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
