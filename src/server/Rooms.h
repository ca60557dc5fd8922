#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/Request.h"

namespace server {

/// The lobbies of friend matches and the invitations to them. A room goes by its owner's id, and a
/// player is in one at most. Rooms are kept in memory only: they last no longer than their owner's
/// connection, which no restart of the server leaves standing.
class Rooms {
 public:
  Rooms(Database& database, Switchboard& switchboard) : database(database), switchboard(switchboard) {}

  void CreateInvitation(const Request& request);
  void DeleteInvitation(const Request& request);
  void DeleteInvitationGame(const Request& request);
  void GetInvitations(const Request& request);
  void CreateRoom(const Request& request);
  void JoinRoom(const Request& request);
  void RefuseRoom(const Request& request);
  void SendPlayerData(const Request& request);
  void PlayerLeft(const Request& request);

  /// Empty when the player is in none.
  std::string RoomOf(const std::string& player) const;
  /// Ends a room without a word to its members, whose match has begun.
  void Dissolve(const std::string& owner);
  /// Before the player's account is removed.
  void Forget(const std::string& player);

  void CameOnline(const std::string& player) { absentSince.erase(player); }
  void WentOffline(const std::string& player, Time now);
  /// Gives up on members who haven't come back.
  void Sweep(Time now);

 private:
  struct Room {
    int bots = 0;
    std::string world;
    std::vector<std::string> members;
    std::set<std::string> unanswered;
  };

  void Open(const std::string& owner);
  void Leave(const std::string& player);
  /// False when there was no such invitation.
  bool Withdraw(const std::string& owner, const std::string& guest);
  void WithdrawAll(const std::string& owner);
  std::string Nickname(const std::string& player);

  Database& database;
  Switchboard& switchboard;
  std::map<std::string, Room> rooms;
  std::map<std::string, std::string> roomOfPlayer;
  /// For each guest, the rooms whose invitation is on show.
  std::map<std::string, std::set<std::string>> invitations;
  std::map<std::string, Time> absentSince;
};

}  // namespace server
