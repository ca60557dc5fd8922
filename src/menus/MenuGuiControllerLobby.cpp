/*
 * Runs the waiting room before a match and the list of rooms to join. Entering a room empties it
 * and adds one row for each expected bot; a member first heard of through UpdatePlayer then gets a
 * row, held both in `players` and in the container. Leaving clears that state in QuitRoom before
 * LeaveLobby picks the next screen by the kind of room. The room list is keyed by `ip` and emptied
 * each time it is opened.
 */
#include "menus/MenuGuiController.h"

#include <algorithm>
#include "match/MainController.h"
#include "menus/lobby/PlayerLeftPanel.h"
#include "menus/lobby/PlayerLobby.h"
#include "menus/lobby/SalaGUI.h"
#include "online/SocketsController.h"

namespace commonwood {

void MenuGuiController::ToLobby(bool ofTransport) {
  Hub().inTransportRoom = ofTransport;
  Hub().ResetLobby();
  invitationPanel->SetActive(false);
  Log("TO LOBBY");
  ShowWaittingPlayers();
  ShowScreen(kLobbyRoom);
  players.clear();
  containerPlayers->DestroyChildren();
  for (int bot = 0; bot < Hub().EnemyBots; ++bot) Instantiate(botPrefab, *containerPlayers);
}

void MenuGuiController::LeaveLobby() {
  QuitRoom();
  if (Hub().inTransportRoom) {
    ToLobbyList();
  } else if (Hub().withFriends) {
    toWorldSelection(false);
  } else {
    ContinueFromWorldSelection();
  }
}

/// Forgets the room's members, and tells them.
void MenuGuiController::QuitRoom() {
  Hub().ResetLobby();
  players.clear();
  OwnerLeft->SetActive(false);
  playerLeft->Self().SetActive(false);
  if (Hub().inTransportRoom) {
    Hub().LeaveMatch();
  } else if (Hub().withFriends) {
    // Just the owner withdraws the invitation; owner and guest alike then report that they left.
    if (Hub().ImOwner()) Server().DeleteInvitation();
    Server().PlayerLeft(Hub().roomId);
  }
}

void MenuGuiController::AddPlayer(const PlayerPtr& p, bool local) {
  if (!playerPrefab) Hub().AddLog("playerPrefab is missing");
  if (!containerPlayers) Hub().AddLog("containerPlayers is missing");
  // Both links are tested above without returning, so that the log names each one that is missing.
  if (!playerPrefab || !containerPlayers) return;

  HideWaittingPlayers();
  PlayerLobby& row = Instantiate(playerPrefab, *containerPlayers);
  // `players` doesn't hold the new row yet, so its size is the index after the last human: with
  // two members listed, the third goes to index 2 and the bots move down.
  row.Self().SetSiblingIndex(players.size());  // Humans come before the bots.
  Hub().AddLog("añadido " + p->nombre);
  row.Init(p, local);
  players.emplace_back(row);
}

// Gives null for an id without a row. Empty links in `players` are skipped.
PlayerLobby* MenuGuiController::RowOf(const std::string& id) const {
  const auto row =
      std::ranges::find_if(players, [&id](const auto& each) { return each && each->GetId() == id; });
  return row == players.end() ? nullptr : row->Get();
}

void MenuGuiController::UpdatePlayer(const std::string& id, bool ready) {
  // Changes the ready state alone, with the player data that the row already has; an unknown id is
  // ignored.
  if (PlayerLobby* row = RowOf(id)) row->UpdatePlayer(row->p, ready);
}

void MenuGuiController::UpdatePlayer(const PlayerPtr& p, bool ready) {
  if (!RowOf(p->id)) {
    AddPlayer(p, Hub().IsOwnMember(p->id));
    // The owner's row opens the room, and every member answers it with their own.
    if (p->id == Hub().roomId) Server().SendLobbyData(p->avatar, nickname, false, Hub().roomId);
  }
  // Looked up again, because AddPlayer adds no row when the prefab or the container is missing.
  if (PlayerLobby* row = RowOf(p->id)) row->UpdatePlayer(p, ready);
}

void MenuGuiController::PlayerLeaveLobby(const std::string& id) {
  if (!canvas[kLobbyRoom]->IsActive()) return;
  std::string name;
  if (PlayerLobby* row = RowOf(id)) {
    // The name is copied out first, as the row is destroyed before the panel shows it.
    name = row->GetPlayer().nombre;
    std::erase(players, row);
    row->Self().Destroy();
  }
  // An owner who leaves before the room opens has no row, but the guests must not wait on.
  if (id == Hub().roomId) {
    AskSocial();
    OwnerLeft->SetActive(true);
  } else if (!name.empty()) {
    playerLeft->Load(name);
    playerLeft->Self().SetActive(true);
  }
}

void MenuGuiController::ShowHostLost() {
  if (!Hub().inTransportRoom || !Hub().InLobby()) return;
  Hub().ResetLobby();
  OwnerLeft->SetActive(true);
}

void MenuGuiController::ShowWaittingPlayers() { WaitingPanel->SetActive(true); }

void MenuGuiController::HideWaittingPlayers() { WaitingPanel->SetActive(false); }

void MenuGuiController::ShowLobbyFull() { lobbyFull->SetActive(true); }

// RemoveLobby shortens `lobbys` on each pass, which is what ends the loop.
void MenuGuiController::ToLobbyList() {
  ShowScreen(kLobbyList);
  while (!lobbys.empty()) RemoveLobby(*lobbys.back());
}

void MenuGuiController::AddLobby(const std::string& data, const std::string& ip) {
  const auto known = std::ranges::find_if(lobbys, [&ip](const auto& entry) { return entry->ip == ip; });
  // A room heard of again only has its time renewed, even while the list isn't on the screen; a
  // new one is added just when it is.
  if (known != lobbys.end()) return (*known)->UpdateTime();
  if (!canvas[kLobbyList]->IsActive()) return;

  SalaGUI& entry = Instantiate(salaPrefab, *containerSala);
  lobbys.emplace_back(entry);
  // The entry is listed before Init, so that RemoveLobby can undo both the link and the object if
  // the data is refused.
  if (!entry.Init(data, ip)) RemoveLobby(entry);
}

// The reference must not be used after this call.
void MenuGuiController::RemoveLobby(SalaGUI& salaGUI) {
  std::erase(lobbys, &salaGUI);
  salaGUI.Self().Destroy();
}

}  // namespace commonwood
