/*
 * Runs a match over a room of connected participants. NewMatch asks for the room, the first
 * progress report opens the lobby, and a successful connection settles the local id and the owner
 * before AddMembers adds the rows. Messages sent through the room and messages received from it
 * both end in ActionRecived.
 */
#include "online/stores/GPSController.h"

#include "match/MainController.h"

namespace commonwood {
namespace {

/// Lets every device reach its lobby before the rows appear.
constexpr float kSettleSeconds = 2;

std::string Listing(std::string heading, const std::vector<std::string>& ids) {
  for (const std::string& id : ids) heading += id + " _ ";
  return heading;
}

}  // namespace

void GPSController::NewMatch() {
  // The first call sets the flag, so a repeated one returns before asking for another room.
  if (std::exchange(processed, true)) return;
  rooms->CreateQuickGame(MaxConnections, MaxConnections, Hub().EnemyBots, *this);
  Hub().AddLog("Conectando");
}

std::vector<std::string> GPSController::GetMemberIDs() {
  std::vector<std::string> ids;
  for (const auto& participant : rooms->ConnectedParticipants()) ids.push_back(participant.id);
  return ids;
}

std::string GPSController::GetName(const std::string& id) {
  for (const auto& participant : rooms->ConnectedParticipants()) {
    if (participant.id == id) return participant.name;
  }
  return {};
}

bool GPSController::SendThroughRoom(const std::string& msg) {
  // False makes PhoneController::SendToAll turn to the server instead.
  if (!rooms->IsRoomConnected()) return false;
  rooms->SendToOthers(msg);
  ActionRecived(msg);
  return true;
}

void GPSController::OnRoomSetupProgress(int percent) {
  Log("{}", percent);
  if (!std::exchange(showingWaitingRoom, true)) Hub().ToLobby();
}

void GPSController::OnRoomConnected(bool success) {
  Log("onRoomConnected");
  if (!success) return Hub().AddLog("Room creation failed");

  const std::vector<std::string> members = GetMemberIDs();
  mMyParticipantId = rooms->OwnParticipant().id;
  // The first participant listed is the owner, so the devices agree on one only if they all get
  // the same order.
  IsOwner = !members.empty() && members.front() == mMyParticipantId;
  Hub().AddLog(Listing("OnRoomConnected: ", members));
  Hub().HideWaittingPlayers();
  StartRoutine(AddMembers());
}

Routine GPSController::AddMembers() {
  co_await Seconds(kSettleSeconds);
  // The ids are read again after the wait, so whoever came or left meanwhile is counted correctly.
  for (const std::string& id : GetMemberIDs()) AddPlayer(id);
}

void GPSController::OnLeftRoom() {
  Hub().AddLog("LeftRoom");
  Log("onLeftRoom");
}

void GPSController::OnParticipantLeft() { Hub().AddLog("OnParticipantLeft: "); }

void GPSController::OnPeersConnected(const std::vector<std::string>& ids) {
  Hub().AddLog(Listing("OnPeersConnected: ", ids));
}

void GPSController::OnPeersDisconnected() { Log("OnPeersDisconnected"); }

void GPSController::OnMessageReceived(const std::string& bytes) {
  Hub().AddLog(bytes);
  ActionRecived(bytes);
}

}  // namespace commonwood
