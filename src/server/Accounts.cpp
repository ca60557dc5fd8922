/*
 * Ties three things together: the key of an installation, the player it acts for, and the hash of
 * a platform account. Bind points a key at a player, PlayerOf reads that back, and Link attaches
 * an account to a player only while nobody holds it. The request handlers combine these steps with
 * HolderOf, so the order in which they look up, remove and link decides who ends up with an
 * account. Removing a player also goes through the matches and rooms.
 */
#include "server/Accounts.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "server/Matches.h"
#include "server/Rooms.h"
#include "server/Secrets.h"

namespace server {
namespace {

constexpr const char* kMadeUpNames[] = {"Alder",   "Bramble", "Clover", "Fennel", "Hazel", "Juniper",
                                        "Larkin",  "Linden",  "Maple",  "Marlow", "Olive", "Pip",
                                        "Quillon", "Rowan",   "Sorrel", "Tansy",  "Wren",  "Yarrow"};
// The 18 made-up names differ from each other, so they can fill the answer alone when there are no
// players to read. Up to 72 neighbours are read for those 18 places.
constexpr size_t kNamesOffered = std::size(kMadeUpNames);
/// Neighbours read for them: any number of players may share a nickname.
constexpr int64_t kNamesRead = 4 * kNamesOffered;

// Both values mean that there is no account. Unless they are turned away, devices without one
// would all be taken for the same holder.
bool IsAccount(const std::string& platformAccount) {
  return !platformAccount.empty() && platformAccount != "none";
}

}  // namespace

std::string Accounts::PlayerOf(const Peer& peer) {
  return database.Text("SELECT player FROM installations WHERE key_hash = ?", {peer.keyHash}).value_or("");
}

void Accounts::SetNickname(const Request& request) {
  std::string player = request.player;
  if (player.empty()) {
    do {
      // RETURNING gives a row only if the insert happened, so an id that is already taken leads to
      // another draw.
      player = RandomId();
    } while (
        !database.Any("INSERT OR IGNORE INTO players (id, nickname) VALUES (?, '') RETURNING id", {player}));
    // The players row has to exist by now, because installations refers to it.
    Bind(request.peer, player);
  }
  database.Run("UPDATE players SET nickname = ? WHERE id = ?", {request.Text("nickname"), player});
  request.Answer("FriendId", {{"id", player}});
}

// Answers with two rows only when the caller's player and the account's holder differ: caller A
// with an account held by B gets both, while a caller without a player is bound to B and gets B
// alone.
void Accounts::CheckPlayer(const Request& request) {
  const std::string& account = request.Text("player");
  const std::optional<std::string> holder = HolderOf(account);
  // A device takes a single row for its own without asking.
  if (holder && request.player.empty()) Bind(request.peer, *holder);
  Link(request.player, account);
  request.AnswerRows(
      "PlayerChecked",
      database.Rows("SELECT id AS friend_id, nickname FROM players WHERE id IN (?, ?) ORDER BY rowid",
                    {request.player, holder.value_or("")}));
}

void Accounts::Load(const Request& request) {
  const std::string player = HolderOf(request.Text("player")).value_or(request.player);
  // The account's holder goes before the player that the device had. With neither, nothing is
  // bound and the answer carries an empty id.
  if (!player.empty()) Bind(request.peer, player);
  request.Answer("FriendId", {{"id", player}});
  request.AnswerRows("Loaded", Json::array({{{"rows", matches.RecordsOf(player, true)}}}));
}

void Accounts::RemoveAccount(const Request& request) {
  const std::string& account = request.Text("player");
  if (account.empty()) return Remove(request.player, request.time);

  // The player keeps this device's account, which takes the stored one's place.
  const std::optional<std::string> holder = HolderOf(account);
  // This has to precede Link, which leaves an account alone while anyone holds it.
  if (holder && *holder != request.player) Remove(*holder, request.time);
  Link(request.player, account);
}

void Accounts::GetNames(const Request& request) {
  // A run of neighbours from a random start costs the same however many players there are, and however
  // many of them share a name.
  Json rows = Json::array();
  const auto offer = [&](const Json& row) {
    // Whole rows are compared, so the made-up names need the same single member as the rows from
    // the query.
    if (rows.size() < kNamesOffered && std::find(rows.begin(), rows.end(), row) == rows.end())
      rows.push_back(row);
  };
  // With 1000 as the highest rowid, the start is between 0 and 982, which leaves room for 18
  // others besides the caller. The remainder is taken before abs, which fails on the smallest
  // integer.
  for (const Json& row : database.Rows(
           R"(SELECT nickname FROM players
              WHERE rowid >= (SELECT abs(random() % max(1, max(rowid) - ?2 + 1)) FROM players) AND id != ?1
              LIMIT ?3)",
           {request.player, int64_t{kNamesOffered}, kNamesRead})) {
    offer(row);
  }
  for (const char* name : kMadeUpNames) offer({{"nickname", name}});
  request.AnswerRows("Names", std::move(rows));
}

void Accounts::SetToken(const Request& request) {
  // An unchanged token costs no write.
  database.Run("UPDATE players SET push_token = ?1 WHERE id = ?2 AND push_token != ?1",
               {request.Text("token"), request.player});
  Link(request.player, request.Text("platform"));
}

void Accounts::GetToken(const Request& request) {
  // The sender waits for a token that isn't empty, so a mistyped id gets one that leads nowhere.
  const auto token = database.Text("SELECT push_token FROM players WHERE id = ? AND push_token != ''",
                                   {request.TypedId("id")});
  request.Answer("Token", {{"id", token.value_or("none")}});
}

void Accounts::SendNotification(const Request& request) {
  switchboard.Push(request.Text("token"),
                   Encode(platform::wire::kPushMessage,
                          {{"title", request.Text("title")}, {"body", request.Text("msg")}}));
}

std::optional<std::string> Accounts::HolderOf(const std::string& platformAccount) {
  if (!IsAccount(platformAccount)) return std::nullopt;
  return database.Text("SELECT id FROM players WHERE account = ?", {Hash(platformAccount)});
}

/// An account that another player holds stays theirs until its user has chosen between the two.
void Accounts::Link(const std::string& player, const std::string& platformAccount) {
  // The account column is UNIQUE, so without the second check the update would throw for an
  // account held elsewhere.
  if (!IsAccount(platformAccount) || HolderOf(platformAccount)) return;
  database.Run("UPDATE players SET account = ? WHERE id = ?", {Hash(platformAccount), player});
}

// A key has one player at a time, but a player may have several keys. The push token follows the
// one bound last.
void Accounts::Bind(const Peer& peer, const std::string& player) {
  database.Run("REPLACE INTO installations VALUES (?, ?)", {peer.keyHash, player});
  database.Run("UPDATE players SET push_token = ? WHERE id = ?", {PushToken(peer.keyHash), player});
}

// Participants refer to players without a cascade, so the matches must let go of the player before
// the row is deleted. Installations and friends go with it.
void Accounts::Remove(const std::string& player, Time now) {
  matches.Forget(player, now);
  rooms.Forget(player);
  database.Run("DELETE FROM players WHERE id = ?", {player});
}

}  // namespace server
