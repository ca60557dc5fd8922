/*
 * Keeps the lobbies consistent across several maps: the rooms by owner, the room each player is
 * in, and the invitations on show to each guest. An invitation on show has a room behind it that
 * still counts the guest as unanswered; the reverse needn't hold, since a guest can hide an
 * invitation and answer it later. Joining uses up the invitation and makes the guest a member.
 * Leaving ends a membership, or the whole room when it is the owner who goes. A member who drops
 * off is given time to return before Sweep makes them leave.
 */
#include "server/Rooms.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr std::chrono::seconds kTimeToReconnect{10};
constexpr int kMostInvitationsShown = 50;
constexpr int kMostSeats = 4;

Json Introduction(const std::string& player, const std::string& name) {
  return {{"id", player}, {"nombre", name}};
}

void Unlist(std::map<std::string, std::set<std::string>>& invitations, const std::string& guest,
            const std::string& owner) {
  invitations[guest].erase(owner);
  if (invitations[guest].empty()) invitations.erase(guest);
}

}  // namespace

void Rooms::CreateInvitation(const Request& request) {
  const std::vector<std::string> guests = request.Ids("ids");
  const int bots = request.Integer("bots");
  // The owner takes a seat too: two guests and one bot fill all four, and a second bot is refused.
  Require(bots >= 0 && 1 + std::ssize(guests) + bots <= kMostSeats, "an impossible number of seats");
  for (const std::string& guest : guests) {
    Require(guest != request.player && !Nickname(guest).empty(), "a guest is no other player");
  }

  // The checks come before this, as a refusal wouldn't undo changes to these maps. A room that the
  // player already had is closed here, along with its invitations.
  Open(request.player);
  Room& room = rooms.at(request.player);
  room.bots = bots;
  room.world = request.Text("world");
  for (const std::string& guest : guests) {
    room.unanswered.insert(guest);
    invitations[guest].insert(request.player);
  }
  request.Answer("RoomId", {{"id", request.player}});
}

// Those who have joined stay, and so does the room.
void Rooms::DeleteInvitation(const Request& request) { WithdrawAll(request.player); }

void Rooms::DeleteInvitationGame(const Request& request) {
  // Only takes the invitation off the guest's list. The owner's room still counts the guest as
  // unanswered, so joining or refusing works afterwards.
  Unlist(invitations, request.player, request.Text("id"));
}

void Rooms::GetInvitations(const Request& request) {
  Json rows = Json::array();
  if (const auto shown = invitations.find(request.player); shown != invitations.end()) {
    for (const std::string& owner : shown->second) {
      if (std::ssize(rows) == kMostInvitationsShown) break;
      const Room& room = rooms.at(owner);
      rows.push_back(
          {{"private_id", owner}, {"nickname", Nickname(owner)}, {"bots", room.bots}, {"world", room.world}});
    }
  }
  request.AnswerRows("Invitations", std::move(rows));
}

void Rooms::CreateRoom(const Request& request) {
  // Opening again would dissolve the player's own room and withdraw its invitations.
  if (!rooms.contains(request.player)) Open(request.player);
}

void Rooms::JoinRoom(const Request& request) {
  const std::string& owner = request.Text("room");
  // The first join used up the invitation, so a repeated one would otherwise be refused.
  if (RoomOf(request.player) == owner) return;
  if (!Withdraw(owner, request.player)) {
    // The device has opened its lobby already, and would wait there for nobody.
    request.Answer("PlayerLeft", {{"id", owner}});
    throw Refusal("no such invitation");
  }
  // Can't close the room being joined, since the player isn't in it. If the player has a room of
  // their own, that one is dissolved.
  Leave(request.player);
  rooms.at(owner).members.push_back(request.player);
  roomOfPlayer[request.player] = owner;
  switchboard.Send({owner}, Encode("PlayerConnected", Introduction(request.player, request.Text("nombre"))));
}

void Rooms::RefuseRoom(const Request& request) {
  const std::string& owner = request.Text("room");
  Require(Withdraw(owner, request.player), "no such invitation");
  switchboard.Send({owner}, Encode("PlayerReject", Introduction(request.player, request.Text("nombre"))));
}

void Rooms::SendPlayerData(const Request& request) {
  const std::string& owner = request.Text("room");
  Require(RoomOf(request.player) == owner, "not a member of that room");
  Json row = Introduction(request.player, request.Text("nombre"));
  row["color"] = request.Text("color");
  row["ready"] = request.Text("ready");
  switchboard.Send(rooms.at(owner).members, Encode("UpdatePlayerData", row));
}

void Rooms::PlayerLeft(const Request& request) {
  const std::string& owner = request.Text("room");
  // Guests leave a room after its owner has closed it, as a matter of course.
  if (!rooms.contains(owner)) return;
  Require(RoomOf(request.player) == owner, "not a member of that room");
  Leave(request.player);
}

std::string Rooms::RoomOf(const std::string& player) const {
  const auto room = roomOfPlayer.find(player);
  return room == roomOfPlayer.end() ? "" : room->second;
}

void Rooms::Dissolve(const std::string& owner) {
  // Has to come first: WithdrawAll finds nothing once the room is out of the map, and
  // GetInvitations would then throw on an invitation without a room.
  WithdrawAll(owner);
  if (const auto room = rooms.extract(owner)) {
    for (const std::string& member : room.mapped().members) {
      roomOfPlayer.erase(member);
      absentSince.erase(member);
    }
  }
}

void Rooms::Forget(const std::string& player) {
  Leave(player);
  // Goes through the rooms rather than the guest's list, which lacks the invitations that the
  // guest has hidden.
  for (const auto& [owner, room] : rooms) {
    if (Withdraw(owner, player))
      switchboard.Send({owner}, Encode("PlayerReject", Introduction(player, Nickname(player))));
  }
}

void Rooms::WentOffline(const std::string& player, Time now) {
  // An owner who drops while waiting for answers is sent back to the main menu, so that lobby can't
  // open any more. Anyone else may be in the countdown, which runs on.
  if (const auto own = rooms.find(player); own != rooms.end() && !own->second.unanswered.empty())
    Leave(player);
  // A second report keeps the first time, so the wait isn't extended.
  if (roomOfPlayer.contains(player)) absentSince.emplace(player, now);
}

void Rooms::Sweep(Time now) {
  // A copy, because Leave erases from the map, and an owner's leaving erases other members too.
  // Leave does nothing for those already gone.
  for (const auto& [player, since] : std::map(absentSince)) {
    if (now - since >= kTimeToReconnect) Leave(player);
  }
}

void Rooms::Open(const std::string& owner) {
  Leave(owner);
  rooms[owner].members = {owner};
  roomOfPlayer[owner] = owner;
}

void Rooms::Leave(const std::string& player) {
  const std::string owner = RoomOf(player);
  if (owner.empty()) return;
  std::vector<std::string>& members = rooms.at(owner).members;
  // Sent before the removal, so the leaver is among those told. When the owner leaves, this is how
  // the guests learn that the room is gone.
  switchboard.Send(members, Encode("PlayerLeft", {{"id", player}}));
  if (player == owner) return Dissolve(owner);
  std::erase(members, player);
  roomOfPlayer.erase(player);
  absentSince.erase(player);
}

bool Rooms::Withdraw(const std::string& owner, const std::string& guest) {
  const auto room = rooms.find(owner);
  if (room == rooms.end() || room->second.unanswered.erase(guest) == 0) return false;
  Unlist(invitations, guest, owner);
  return true;
}

void Rooms::WithdrawAll(const std::string& owner) {
  const auto room = rooms.find(owner);
  if (room == rooms.end()) return;
  for (const std::string& guest : std::exchange(room->second.unanswered, {}))
    Unlist(invitations, guest, owner);
}

/// Empty when there is no such player.
std::string Rooms::Nickname(const std::string& player) {
  return database.Text("SELECT nickname FROM players WHERE id = ?", {player}).value_or("");
}

}  // namespace server
