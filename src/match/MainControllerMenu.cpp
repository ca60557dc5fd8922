/*
 * Passes news of friends, invitations and lobbies on to the menu, so that its callers needn't know
 * whether a menu exists. Each method tests gUIController first, and a call that comes without one
 * is dropped, not kept for later. Nothing is stored here: the lists belong to the menu, and the
 * choice of room type rests on withFriends.
 */
#include "match/MainController.h"
#include "menus/MenuGuiController.h"
#include "online/PushNotification.h"

namespace commonwood {

void MainController::AddFriendRequest(const BDController::Friend& person) {
  if (gUIController) gUIController->AddFriendRequest(person);
}

void MainController::AddFriendPending(const BDController::Friend& person) {
  if (gUIController) gUIController->AddFriendPending(person);
}

void MainController::AddFriend(const BDController::Friend& person) {
  if (gUIController) gUIController->AddFriend(person);
}

void MainController::AddInvitation(const BDController::Invitation& invitation) {
  if (gUIController) gUIController->AddInvitation(invitation);
}

void MainController::ClearFriends() {
  if (gUIController) gUIController->ClearFriends();
}

void MainController::ClearInvitations() {
  if (gUIController) gUIController->ClearInvitations();
}

void MainController::ClearFriendsRequest() {
  if (gUIController) gUIController->ClearFriendsRequest();
}

void MainController::ClearFriendsPending() {
  if (gUIController) gUIController->ClearFriendsPending();
}

void MainController::UpdateFriendsGUI() {
  if (gUIController) gUIController->UpdateFriendsGUI();
}

void MainController::UpdateInvitationsGUI() {
  if (gUIController) gUIController->UpdateInvitationsGUI();
}

// False can also mean that there is no menu to ask, so it doesn't prove that no request is
// pending.
bool MainController::ExistsFriendPending(const std::string& target) const {
  return gUIController && gUIController->ExistsFriendPending(target);
}

// The two tests are separate: the notification is shown even without a menu, and the menu is told
// even without a notification service.
void MainController::ShowPushNotification(const std::string& title, const std::string& body) {
  if (notification) notification->ShowNotification(title, body);
  if (gUIController) gUIController->AskSocial();
}

// The server opens the room of a friend match, and a transport any other.
void MainController::ToLobby() {
  if (gUIController) gUIController->ToLobby(/*ofTransport=*/!withFriends);
}

void MainController::NewMatch() {
  if (gUIController) gUIController->ToLobby();
}

void MainController::ToLobbyList() {
  if (gUIController) gUIController->CurrentMatchesLoader();
}

void MainController::AddLobby(const std::string& data, const std::string& ocupied, const std::string& ip) {
  Log("Lobby");
  // The two texts become one, joined by a dash: "abc" and "2" give "abc-2".
  if (gUIController) gUIController->AddLobby(data + '-' + ocupied, ip);
}

void MainController::RemoveLobby(SalaGUI& room) {
  if (gUIController) gUIController->RemoveLobby(room);
}

void MainController::LobbyJoinError() {
  if (gUIController) gUIController->ShowLobbyFull();
}

void MainController::HideWaittingPlayers() {
  if (gUIController) gUIController->HideWaittingPlayers();
}

void MainController::ShowWaittingPlayers() {
  if (gUIController) gUIController->ShowWaittingPlayers();
}

}  // namespace commonwood
