/*
 * Runs the peer messages on arrival, largely by handing their fields to the hub. PlayerInfoAction
 * and ToGameAction go through SpeaksInLobby first, so they take effect just while the player is in
 * a lobby that the sender belongs to.
 */
#include "online/NetAction.h"

#include "match/MainController.h"
#include "online/MultiplayerController.h"
#include "online/SocketsController.h"

namespace commonwood {
namespace {

/// A transport outlives its lobby, and its peers have no say in whatever the player has gone on to.
bool SpeaksInLobby(const std::string& sender) {
  const std::vector<std::string> members = Hub().multiplayer->GetMemberIDs();
  if (Hub().InLobby() && std::ranges::find(members, sender) != members.end()) return true;
  LogWarning("Ignored a message from {}, who is in no lobby with this player", sender);
  return false;
}

}  // namespace

void AskPlayerInfoAction::DoAction() {
  // SendToAll reaches every member, so those who aren't the target drop the question here.
  if (target != Hub().multiplayer->GetLocalID()) return;
  Hub().AddLog("AskPlayerInfoAction");
  Hub().SendResponse();
}

void PlayerInfoAction::DoAction() {
  if (SpeaksInLobby(sender)) Hub().UpdatePlayer(sender, nombre, color, ready);
}

void SendMatchIdAction::DoAction() {
  MainController& hub = Hub();
  // A running match keeps an id of 0 or more; a negative one can still be replaced.
  if (hub.inMultiplayer && hub.matchId >= 0) return LogWarning("Ignored a second id for the running match");
  hub.matchId = id;
  Server().CreateUserInMatch(hub.platformToken, id, sender);
  hub.multiplayer->StartUpdate();
  if (hub.ImOwner()) return;
  // At -1, even a stored version 0 counts as newer in BDController::ReadMatch.
  hub.version = -1;
  hub.multiplayer->LeaveMatch();
}

void ToGameAction::DoAction() {
  if (SpeaksInLobby(sender)) Hub().ToGame();
}

void GameDataAction::DoAction() { Hub().ProcessDataAction(version, data, sender); }

}  // namespace commonwood
