/*
 * Keeps directed rows from the player who asks to the one asked, and derives every list from
 * whether the opposite row exists. Accepting a request is therefore just AddFriend from the other
 * side, and no state has to be updated when a request turns into a friendship.
 */
#include "server/Friends.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr int64_t kMostFriends = 200;

}  // namespace

void Friends::AddFriend(const Request& request) {
  const std::string other = request.TypedId("friend");
  Require(other != request.player, "a player can't be their own friend");
  Require(database.Any("SELECT 1 FROM players WHERE id = ?", {other}), "no such player");
  // A player with 199 rows may add one more; at 200 even a repeat is refused. Unanswered requests
  // count too.
  Require(database.Number("SELECT count(*) FROM friends WHERE player = ?", {request.player}) < kMostFriends,
          "too many friends");
  // The pair is UNIQUE, so a repeat keeps the old row and its place in the lists.
  database.Run("INSERT OR IGNORE INTO friends VALUES (?, ?)", {request.player, other});
}

// Removing both directions lets one call withdraw a request, decline one or end a friendship.
void Friends::DeleteFriend(const Request& request) {
  database.Run("DELETE FROM friends WHERE (player = ?1 AND friend = ?2) OR (player = ?2 AND friend = ?1)",
               {request.player, request.TypedId("friend")});
}

void Friends::GetFriends(const Request& request) {
  request.AnswerRows("Friends", Asked(request.player, true));
}

void Friends::GetFriendsPending(const Request& request) {
  request.AnswerRows("FriendsPending", Asked(request.player, false));
}

void Friends::GetFriendsRequest(const Request& request) {
  // Anyone may ask, and any number of them: the newest come first, the one that a friend has just sent too.
  request.AnswerRows("FriendsRequest", database.Rows(R"(
      SELECT id AS Player, nickname FROM friends AS asked JOIN players ON id = asked.player
      WHERE asked.friend = ?1 AND NOT EXISTS (SELECT 1 FROM friends WHERE player = ?1 AND friend = id)
      ORDER BY asked.rowid DESC LIMIT ?2)",
                                                     {request.player, kMostFriends}));
}

// EXISTS yields 1 or 0, which is compared with the flag. If A asked B and C and only B asked back,
// true gives B and false gives C.
Json Friends::Asked(const std::string& player, bool andAnswered) {
  return database.Rows(R"(
      SELECT id AS Friend, nickname FROM friends AS asked JOIN players ON id = asked.friend
      WHERE asked.player = ?1 AND EXISTS (SELECT 1 FROM friends WHERE player = id AND friend = ?1) = ?2
      ORDER BY asked.rowid)",
                       {player, int64_t{andAnswered}});
}

}  // namespace server
