/*
 * Fills the waiting room by one of two routines, chosen when the room is enabled. Without friends,
 * nicknames are gathered, join one by one after random pauses and are then marked ready. With
 * friends, the room's owner waits for the answers that arrive in the hub's counters, and goes on
 * if anyone accepted.
 */
#include "menus/lobby/LobbyController.h"

#include <algorithm>
#include "board/PlayerController.h"
#include "match/MainController.h"
#include "menus/MenuGuiController.h"
#include "menus/Patience.h"
#include "online/SocketsController.h"

namespace commonwood {

namespace {

Wait Between(float least, float most) { return Seconds(Chance().Float(least, most)); }

}  // namespace

void LobbyController::OnEnable() {
  if (Hub().inTransportRoom) return;  // Its members are real.
  if (!Hub().withFriends) {
    LogError("SinAmigos");
    StartRoutine(AddingPlayers(Hub().playersNum));
  } else if (Hub().ImOwner()) {
    LogError("ConAmigos");
    StartRoutine(WaitingFriends());
  }
}

void LobbyController::OnDisable() {
  // Rows and player list are cleared only when the room is merely hidden, not when its object is
  // being destroyed.
  if (Self().IsDying()) return;
  container->DestroyChildren();
  Menu().players.clear();
}

Routine LobbyController::AddingPlayers(int opponents) {
  Hub().saveGame = false;
  co_await LearnNames();
  Hub().AddPlayer(Hub().friendId);

  // A nickname is also its bearer's id, so none may be the local player's or a bot's.
  std::vector<std::string> unused = names, joined;
  std::erase_if(unused, [](const std::string& name) {
    return name.empty() || name == Hub().friendId || name == Menu().nickname || name.starts_with(kBotPrefix);
  });
  // Stops early when the names run out: with 3 opponents wanted and 2 usable names, 2 join.
  while (std::ssize(joined) < opponents && !unused.empty()) {
    co_await Between(0.5F, 2);
    joined.push_back(Chance().Pick(unused));
    // Erases every copy, so a name that was listed twice can't join twice.
    std::erase(unused, joined.back());
    Hub().AddPlayer(joined.back());
  }

  co_await Between(2, 7);
  for (const std::string& name : joined) {
    co_await Between(0.5F, 2);
    Hub().UpdatePlayer(name, true);
  }
  Hub().HideWaittingPlayers();
}

Routine LobbyController::LearnNames() {
  const bool asked = Server().connected();
  if (asked) Server().GetNames();
  co_await Between(3, 5);
  // A lost connection ends the wait too, since no names would come any more.
  if (asked) co_await Patiently([] { return Server().names || !Server().connected(); });
  co_await EndOfFrame();
  if (!Server().names) co_return;
  for (const std::string& name : *Server().names) {
    // The list outlives this visit, so names learnt before are not added again.
    if (std::ranges::count(names, name) == 0) names.push_back(name);
  }
}

Routine LobbyController::WaitingFriends() {
  MainController& hub = Hub();
  hub.saveGame = true;
  // Without this reset, answers to an earlier invitation would count for this one.
  hub.friendsConnecteds = hub.friendsRefused = 0;
  hub.ShowWaittingPlayers();
  // Refusals count as answers: with 3 invited, two acceptances and one refusal end the wait.
  co_await While([&] {
    return Menu().WaitingPanel->IsActive() && hub.friendsConnecteds + hub.friendsRefused < hub.playersNum;
  });
  // The panel was closed during the wait, so there is nothing left to start or to leave here.
  if (!Menu().WaitingPanel->IsActive()) co_return;

  if (hub.friendsConnecteds > 0) {
    hub.HideWaittingPlayers();
    Server().SendLobbyData(static_cast<int>(hub.GenerateColor()), Menu().nickname, false, hub.roomId);
  } else {
    Menu().LeaveLobby();
  }
}

}  // namespace commonwood
