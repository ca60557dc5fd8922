#pragma once

#include <string>

#include "Prelude.h"

namespace commonwood {

/// A client of the web database, which keeps players, friends, invitations and matches behind scripts that
/// answer GET requests with lines of text. Every operation returns at once; the requests run one at a time.
class BDController : public Component {
 public:
  /// A friend, or either end of a friend request.
  struct Friend {
    std::string nickname;
    std::string id;

    bool operator==(const Friend&) const = default;
  };

  /// An invitation to a friend match. Its id is the room's, which is the inviting player's.
  struct Invitation {
    std::string nickname;
    std::string id;
    std::string world;
    int bots = 0;

    bool operator==(const Invitation&) const = default;
  };

  /// Those that the scene leaves empty lie under the stored setting "WebDatabaseHost".
  std::string ReadUrl, CheckUrl, CreateUrl, UpdateUrl, DeleteUrl;
  std::string Users = "Users.php";
  std::string MatchGame = "MatchGames.php";
  std::string UsersInMatch = "UsersInMatch.php";
  std::string Invitations = "Invitations.php";
  std::string UsersInvitations = "UsersInvitations.php";
  std::string Friends = "Friends.php";
  /// The stored setting "WebDatabaseKey", unless the scene gives one. No request sends it.
  std::string secretKey;

  /// No request is running.
  bool init = true;
  /// Received by the requests that count them.
  std::uint64_t Bytes = 0;
  /// Set before each request, and cleared by a version check that succeeds.
  bool error = false;

  void SendUser(const std::string& id);
  void SendNickname(const std::string& id, const std::string& nickname);
  void ReadFriendId(const std::string& id);

  void ReadFriends();
  void ReadFriendsRequest();
  void RemoveFriend(const std::string& id);
  void AddFriend(const std::string& id);

  void ReadInvitations();
  void ReadInvitationGame(int id);
  void RemoveInvitationGame(int private_id);
  void RemoveInvitationGame(const std::string& friend_, int invitation);

  /// The human seats whose players have left the match become bots.
  void CheckBots(int matchId);
  void SendUserInMatch(const std::string& id, int match, int gameId);
  void SendNewMatch(const std::string& data, const std::string& turno, int version);
  void ReadAllMatches(const std::string& id);
  /// Fetches the stored record and follows it, if it is newer than the hub's.
  void ReadMatch(int private_id);
  void SendMatch(const std::string& data, const std::string& turno, int version, int private_id);
  void RemoveMatch(int private_id);

  void Awake() override;
  /// Hiding has ended the request that was running.
  void OnDisable() override { init = true; }

 private:
  struct Request;

  /// `compose` runs when the request's turn has come, so it sees what earlier answers have changed.
  void Ask(std::function<Request()> compose);
  Routine Run(std::function<Request()> compose);
  Routine RunReadMatch(int private_id);
  Routine TakeTurn();
  Routine Send(Request& request);
  void EndTurn(const Request& last);
};

}  // namespace commonwood
