/*
 * Turns the game's requests into named socket events, each with a flat JSON object whose values
 * are texts, numbers and flags included. Awake makes the client and hooks the handler to it,
 * Update polls it, and the request methods go out through Emit, so Awake has to run before them.
 * The player's own id and nickname are read from the hub and the menu when a request is made, not
 * stored here.
 */
#include "online/SocketsController.h"

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "match/MainController.h"
#include "match/RecordTime.h"
#include "menus/MenuGuiController.h"
#include "online/SocketHandler.h"
#include "online/TextValues.h"

namespace commonwood {
namespace {

using std::to_string;

// A reference into the hub: it is empty until the server has given this installation an id.
const std::string& OwnId() { return Hub().friendId; }

// The nickname lives in the menu's controller, so outside the menu the requests that carry it send
// an empty one.
std::string OwnNickname() { return Hub().gUIController ? Hub().gUIController->nickname : std::string(); }

// Ids travel as one text: "12" and "7" become "12;7", and an empty list becomes an empty text.
std::string Joined(const std::vector<std::string>& ids) { return fmt::format("{}", fmt::join(ids, ";")); }

}  // namespace

void SocketsController::Awake() {
  // The settings must be complete by now, as the client is made from them here.
  socket.emplace(settings);
  // The handler registers its events on the client, so the client has to exist first.
  handler->LoadHandler(*socket);
  // Set last, so that whoever reaches this object through Server() finds its client made and its
  // events hooked up.
  instance = this;
}

void SocketsController::Update() { socket->Poll(); }

void SocketsController::Emit(const char* event,
                             std::initializer_list<std::pair<const char*, std::string>> members) {
  nlohmann::ordered_json payload;
  // The members go out in the order in which the caller lists them, because ordered_json keeps
  // insertion order.
  for (const auto& [name, value] : members) payload[name] = value;
  socket->Emit(event, payload);
}

void SocketsController::SetNickname(const std::string& nickname) {
  Hub().AddLog("SETNICKNAME: " + nickname);
  // No id goes along: OnConnected sends this while the hub has none yet.
  Emit("SetNickname", {{"nickname", nickname}});
}

void SocketsController::CheckPlayer(const std::string& id) {
  // Whoever knows a platform account's id can claim its player, and logs get passed around.
  Log("friend: {}, player: {}", OwnId(), id == "none" ? "none" : "(hidden)");
  // Here "friend" is this player's own id and "player" the platform account. In AddFriend and
  // DeleteFriend it is the other way round: "friend" is the other person and "player" is this one.
  Emit("CheckPlayer", {{"friend", OwnId()}, {"player", id}});
}

// Asks with the account that the platform sign-in gave; the overload below lets the caller choose
// another or none.
void SocketsController::LoadData(const std::string& remotefId) { LoadData(remotefId, Hub().platformToken); }

void SocketsController::LoadData(const std::string& remotefId, const std::string& account) {
  Emit("Load", {{"friend", remotefId}, {"player", account}});
}

void SocketsController::RemoveAccount(const std::string& id) {
  Emit("RemoveAccount", {{"friend", OwnId()}, {"player", id}});
}

void SocketsController::AddFriend(const std::string& id) {
  Emit("AddFriend", {{"friend", id}, {"player", OwnId()}});
}

void SocketsController::DeleteFriend(const std::string& id) {
  Emit("DeleteFriend", {{"friend", id}, {"player", OwnId()}});
}

void SocketsController::GetFriends() { Emit("GetFriends", {{"player", OwnId()}}); }

void SocketsController::GetFriendsRequest() { Emit("GetFriendsRequest", {{"player", OwnId()}}); }

void SocketsController::GetFriendsPending() { Emit("GetFriendsPending", {{"player", OwnId()}}); }

void SocketsController::GetInvitations() { Emit("GetInvitations", {{"id", OwnId()}}); }

void SocketsController::CreateInvitation(const std::string& id, const std::vector<std::string>& ids, int bots,
                                         const std::string& world) {
  Emit("CreateInvitation", {{"id", id}, {"ids", Joined(ids)}, {"bots", to_string(bots)}, {"world", world}});
}

void SocketsController::DeleteInvitation() { Emit("DeleteInvitation", {{"id", OwnId()}}); }

void SocketsController::DeleteInvitationGame(const std::string& id) {
  Emit("DeleteInvitationGame", {{"id", id}, {"friend", OwnId()}});
}

void SocketsController::CreateRoom() { Emit("CreateRoom", {{"id", OwnId()}, {"nombre", OwnNickname()}}); }

void SocketsController::GetNames() {
  // Cleared before asking, so that nicknames from an earlier answer can't be taken for the new
  // one; OnNames fills it again.
  names.reset();
  Emit("GetNames", {{"player", OwnId()}});
}

void SocketsController::SendLobbyData(int playerColor, const std::string& nombre, bool ready,
                                      const std::string& room) {
  // OnUpdatePlayerData reads the members "id", "nombre", "color" and "ready" under these same
  // names, and Payload::Flag takes the "True" or "False" that FlagText writes.
  Emit("SendPlayerData", {{"id", OwnId()},
                          {"nombre", nombre},
                          {"color", to_string(playerColor)},
                          {"ready", FlagText(ready)},
                          {"room", room}});
}

void SocketsController::AcceptInvitation(const std::string& id) {
  Emit("JoinRoom", {{"id", OwnId()}, {"nombre", OwnNickname()}, {"room", id}});
}

void SocketsController::RefuseInvitation(const std::string& id) {
  Emit("RefuseRoom", {{"id", OwnId()}, {"nombre", OwnNickname()}, {"room", id}});
}

void SocketsController::PlayerLeft(const std::string& room) {
  Emit("PlayerLeft", {{"id", OwnId()}, {"room", room}});
}

void SocketsController::CreateNewMatch(const std::string& data, const std::string& turno, int version,
                                       const std::vector<std::string>& ids) {
  // Payload::Text drops plain double quotes, so a record has to travel with masked ones for
  // Payload::Record to restore it.
  Emit("CreateMatch", {{"data", MaskQuotes(data)},
                       {"turno", turno},
                       {"version", to_string(version)},
                       {"fecha", ToTimeStamp(RecordTimeNow())},
                       {"owner", OwnId()},
                       {"ids", Joined(ids)}});
}

void SocketsController::SendMatchId(int matchId) {
  // The room is the hub's current one, so it must still be set when the new match's id arrives.
  Emit("SendMatchId", {{"id", OwnId()}, {"matchId", to_string(matchId)}, {"room", Hub().roomId}});
}

void SocketsController::CreateUserInMatch(const std::string& id, int match_id, const std::string& sender) {
  Emit("CreateUserInMatch", {{"id", id}, {"match_id", to_string(match_id)}, {"inGameId", sender}});
}

void SocketsController::UpdateMatch(const std::string& data, const std::string& sender, int version, int id) {
  // Taken once, so that the log and the request name the same moment.
  const std::string fecha = ToTimeStamp(RecordTimeNow());
  Log("turno : {} version : {} fecha : {} id : {}", sender, version, fecha, id);
  Emit("UpdateMatch", {{"data", MaskQuotes(data)},
                       {"turno", sender},
                       {"version", to_string(version)},
                       {"fecha", fecha},
                       {"id", to_string(id)}});
}

void SocketsController::GetMatch(int matchId) {
  Log("id : {}", matchId);
  // The version sent is the one that the hub holds at this moment, whichever match is asked for.
  Emit("GetMatch", {{"id", to_string(matchId)}, {"version", to_string(Hub().version)}});
}

void SocketsController::CheckBots(int matchId) {
  Log("id : {}", matchId);
  Emit("CheckBots", {{"id", to_string(matchId)}});
}

void SocketsController::GetAllMatches(const std::string& id) { Emit("GetAllMatches", {{"id", id}}); }

void SocketsController::SetToken(const std::string& id, const std::string& token) {
  // The push token goes with the platform account as well as the player's id.
  Emit("SetToken", {{"id", id}, {"token", token}, {"platform", Hub().platformToken}});
}

void SocketsController::GetToken(const std::string& id) { Emit("GetToken", {{"id", id}}); }

void SocketsController::SendNotification(const std::string& token, const std::string& msg,
                                         const std::string& title) {
  Emit("SendNotification", {{"token", token}, {"msg", msg}, {"title", title}});
}

}  // namespace commonwood
