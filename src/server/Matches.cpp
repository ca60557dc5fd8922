#include "server/Matches.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <map>

#include "platform/Log.h"
#include "server/Rooms.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// Far more than a device has slots for, since it gives a match up without telling the server. A finished
/// match counts until the last participant has had its end, or it would cost nothing to keep one stored.
constexpr int64_t kMostMatches = 32;
/// For so long a guest may still be waiting to hear a new match's id.
constexpr auto kTimeToJoin = 60s;
/// A resuming device names the last version before it has shown it, and may have to ask again.
constexpr auto kTimeToAskAgain = 60s;
/// How long the server remembers the last turn that it took from a player in a match that has gone.
constexpr auto kTakenKept = std::chrono::hours(24 * 90);
/// Input that a device had sent by its deadline but that isn't read yet holds its seat, for so long at most.
constexpr auto kLateInputRead = 3s;
/// The server stores the time so often while it runs. Longer without it, it was away.
constexpr auto kHeartbeat = 1s;
/// Overdue seats let go in one sweep; the rest go in the next.
constexpr int64_t kSweptAtOnce = 100;
constexpr size_t kAnnouncementBytesKept = 64 << 20;
/// A device makes its first record before the match has an id, at this version, and counts on from there.
constexpr int kFirstVersion = -1;

// The values of matches.finished.
constexpr int64_t kUnderWay = 0;
constexpr int64_t kFinished = 1;
constexpr int64_t kSeenByAll = 2;

int64_t Stored(Time time) { return time.time_since_epoch().count(); }

Json Rows(int64_t version, std::string record, const std::string& turn, const std::string& owner) {
  return {{"rows", {{"version", version}, {"Data", std::move(record)}, {"turno", turn}, {"Owner", owner}}}};
}

}  // namespace

bool Matches::Match::Has(const std::string& player) const {
  return std::ranges::count(participants, player) > 0;
}

void Matches::CreateMatch(const Request& request) {
  const std::string& owner = request.player;
  const std::vector<std::string> players = request.Ids("ids");
  Require(std::ranges::count(players, owner) > 0, "the owner has no seat");
  Require(request.Integer("version") == kFirstVersion, "a match begins at its first version");

  // A device that missed the answer may ask again.
  std::optional<int64_t> id = database.Number(R"(
      SELECT id FROM participants JOIN matches ON id = participants.match JOIN records ON id = records.match
      WHERE player = ?1 AND owner = ?1 AND uploads = 0 AND data = ?2)",
                                              {owner, request.Text("data")});
  if (!id) {
    // Not those that a leaving owner has left to a participant who never joined them.
    Require(database.Number(R"(SELECT count(*) FROM participants JOIN matches ON id = match
                               WHERE player = ?1 AND joined = 1 AND owner = ?1)",
                            {owner}) < kMostMatches,
            "too many matches stored");
    id = database.Number(
        "INSERT INTO matches (owner, turn, version, waiting_since) VALUES (?, ?, ?, ?) RETURNING id",
        {owner, request.Text("turno"), request.Integer("version"), Stored(request.time)});
    Store(*id, request.Text("data"));
    // A seat whose account has gone meanwhile is held by nobody, like a bot's.
    for (int seat = 0; const std::string& player : players) {
      database.Run(R"(INSERT INTO participants (match, player, seat, joined)
                      SELECT ?, id, ?, id = ? FROM players WHERE id = ?)",
                   {*id, seat++, owner, player});
    }
  }
  request.Answer("NewMatch", {{"id", *id}});
}

void Matches::SendMatchId(const Request& request) {
  const Match match = Find(request.Integer("matchId"));
  Require(match.owner == request.player && request.Text("room") == request.player, "not the match's owner");
  // The match knows who was in the room, even when the server has been restarted since.
  rooms.Dissolve(match.owner);
  for (const std::string& player : match.participants) SendId(match, player);
}

void Matches::CreateUserInMatch(const Request& request) {
  const Match match = Find(request.Integer("match_id"));
  Require(match.Has(request.player), "not a participant");
  NoteJoined(match, request.player);
}

void Matches::UpdateMatch(const Request& request) {
  Match match = FindForPoll(request);
  const int64_t version = request.Integer("version");
  // Each device counts on from the record that it follows: any other version would leave the next player
  // none to send, or one that their device can't follow.
  if (match.finished || version != match.version + 1 || request.player != match.Awaited()) {
    // Most likely the repeat of an upload whose echo was lost.
    switchboard.Send(request.peer, Announcement(match));
    throw Refusal(version <= match.version       ? "the version is not new"
                  : version != match.version + 1 ? "the version is not the next"
                                                 : "not this player's turn");
  }

  match.finished = match.uploads > 0 && request.Text("turno") == match.turn;
  match.turn = request.Text("turno");
  match.version = version;
  database.Run(
      "UPDATE matches SET turn = ?, version = ?, uploads = uploads + 1, finished = ?, waiting_since = ? "
      "WHERE id = ?",
      {match.turn, match.version, match.finished ? kFinished : kUnderWay, Stored(request.time), match.id});
  Store(match.id, request.Text("data"));
  database.Run("REPLACE INTO taken VALUES (?, ?, ?, ?)",
               {match.id, request.player, version, Stored(request.time)});
  if (match.finished) NoteHasLast(match, request.player, request.time);
  switchboard.Send(match.participants, Announcement(match));
}

void Matches::GetMatch(const Request& request) {
  const Match match = FindForPoll(request);
  NoteJoined(match, request.player);
  // Being sent a record is not having it: a device drops those that come at a bad moment.
  if (match.finished && request.Integer("version") >= match.version) {
    NoteHasLast(match, request.player, request.time);
  }
  switchboard.Send(request.peer, Announcement(match));
}

void Matches::CheckBots(const Request& request) {
  Json rows = Json::array();
  for (const std::string& player : FindForPoll(request).participants) rows.push_back({{"InGameId", player}});
  request.AnswerRows("CheckBots", std::move(rows));
}

void Matches::GetAllMatches(const Request& request) {
  const Json stored = RecordsOf(request.player, false);
  for (const Json& data : stored) {
    const Json names = OtherNicknames(data["private_id"], data["Data"], request.player);
    request.Answer("Matches",
                   {{"rows", {{"data", data}, {"names", names}}}, {"last", &data == &stored.back()}});
  }
  request.Answer("MatchesEnd", Json::object());
}

Json Matches::RecordsOf(const std::string& player, bool toResume) {
  // Anyone can name a player in any number of matches, so those that the player has joined or seen the end
  // of come before the limit, and of the others only the newest are read.
  return database.Rows(R"(
      WITH theirs AS (
        SELECT match FROM participants WHERE player = ?1 AND joined = 1
        UNION ALL
        SELECT match FROM participants WHERE player = ?1 AND joined = 0 AND has_last = 1
        UNION ALL
        SELECT * FROM (SELECT match FROM participants WHERE player = ?1 AND joined = 0 AND has_last = 0
                       ORDER BY match DESC LIMIT ?3))
      SELECT (SELECT data FROM records WHERE match = id) AS Data, id AS private_id
      FROM (SELECT id FROM theirs JOIN participants USING (match) JOIN matches ON id = match
            WHERE player = ?1 AND (NOT ?2 OR (joined AND NOT has_last))
            ORDER BY has_last, joined DESC, finished, id DESC LIMIT ?3))",
                       {player, toResume, kMostMatches});
}

void Matches::CameOnline(const std::string& player, Time now) {
  // Of the newest that the player hasn't joined, however many others name them.
  const auto id = database.Number(R"(
      SELECT id FROM (SELECT match FROM participants WHERE player = ?1 AND joined = 0 AND has_last = 0
                      ORDER BY match DESC LIMIT ?3) JOIN matches ON id = match
      WHERE NOT finished AND waiting_since > ?2 ORDER BY id DESC LIMIT 1)",
                                  {player, Stored(now - kTimeToJoin), kMostMatches});
  if (id) SendId(Find(*id), player);
}

void Matches::Forget(const std::string& player, Time now) {
  database.Run("DELETE FROM taken WHERE player = ?", {player});
  for (const Json& row : database.Rows("SELECT match FROM participants WHERE player = ?", {player})) {
    Drop(Find(row["match"]), player, now);
  }
}

void Matches::Sweep(Time now) {
  KeepTime(now);
  LetGoOverdueSeats(now);
  const auto waiting = [&](int64_t state, std::chrono::milliseconds time) {
    return database.Rows(
        "SELECT id FROM matches WHERE finished = ? AND waiting_since <= ? ORDER BY waiting_since LIMIT ?",
        {state, Stored(now - time), kSweptAtOnce});
  };
  for (const Json& row : waiting(kFinished, abandonAfter)) {
    database.Run("DELETE FROM participants WHERE match = ? AND NOT has_last", {row["id"].get<int64_t>()});
    Settle(row["id"], now);
  }
  for (const Json& row : waiting(kSeenByAll, kTimeToAskAgain)) {
    // Each device left has had the record that ended the match, which settled any turn that it kept for it
    // but the last: that one's echo may have been lost.
    database.Run(
        R"(DELETE FROM taken WHERE match = ?1 AND version < (SELECT version FROM matches WHERE id = ?1)
                    AND player IN (SELECT player FROM participants WHERE match = ?1))",
        {row["id"].get<int64_t>()});
    Delete(row["id"]);
  }
  database.Run("DELETE FROM taken WHERE at <= ? AND match NOT IN (SELECT id FROM matches)",
               {Stored(now - kTakenKept)});
}

void Matches::KeepTime(Time now) {
  const std::optional<int64_t> beat = database.Number("SELECT at FROM heartbeat");
  if (std::exchange(away, false) && beat) {
    // It may have run for up to a heartbeat after the last one.
    const int64_t downtime = Stored(now) - *beat - std::chrono::milliseconds(kHeartbeat).count();
    if (downtime > 0) {
      platform::Log("The server was away for {:.1f} s, which counts against no seat", downtime / 1000.0);
      database.Run("UPDATE matches SET waiting_since = min(waiting_since + ?, ?)", {downtime, Stored(now)});
    }
  }
  if (!beat || Stored(now) - *beat >= std::chrono::milliseconds(kHeartbeat).count() || Stored(now) < *beat) {
    database.Run("REPLACE INTO heartbeat VALUES (0, ?)", {Stored(now)});
  }
}

void Matches::LetGoOverdueSeats(Time now) {
  const int64_t due = Stored(now - abandonAfter);
  // Oldest first; a seat that unread input holds is passed over, so it keeps no later one waiting.
  std::pair<int64_t, int64_t> after{std::numeric_limits<int64_t>::min(), 0};
  for (int64_t dropped = 0; dropped < kSweptAtOnce;) {
    const Json page = database.Rows(R"(
        SELECT id, waiting_since FROM matches WHERE finished = ? AND waiting_since <= ?
        AND (waiting_since, id) > (?, ?) ORDER BY waiting_since, id LIMIT ?)",
                                    {kUnderWay, due, after.first, after.second, kSweptAtOnce});
    if (page.empty()) return;
    for (const Json& row : page) {
      after = {row["waiting_since"], row["id"]};
      const Match match = Find(after.second);
      // The turn may have come in time and not yet been read: in pieces, or while the server was held up.
      // What comes later, or is read too slowly, doesn't count.
      if (after.first > Stored(now - abandonAfter - kLateInputRead) && switchboard.IsBehind(match.Awaited()))
        continue;
      platform::Log("Match {} has waited too long for {}", match.id, match.Awaited());
      Drop(match, match.Awaited(), now);
      ++dropped;
    }
  }
}

Matches::Match Matches::Find(int64_t id) {
  const Json rows =
      database.Rows("SELECT owner, turn, version, uploads, finished FROM matches WHERE id = ?", {id});
  if (rows.empty()) return {};
  const Json& row = rows.front();
  return {
      .id = id,
      .owner = row["owner"],
      .turn = row["turn"],
      .version = row["version"],
      .uploads = row["uploads"],
      .finished = row["finished"] != kUnderWay,
      .participants = database.Texts("SELECT player FROM participants WHERE match = ? ORDER BY seat", {id})};
}

Matches::Match Matches::FindForPoll(const Request& request) {
  Match match = Find(request.Integer("id"));
  if (match.Has(request.player)) return match;
  // Beside the rows, which older devices read alone, it names the match and the player refused, and the last
  // version that it took from them there: a device that sends the turns it kept learns which of them
  // counted, which can no longer, and for whom.
  Json refusal = Rows(-1, "", "", "");
  refusal["id"] = request.Integer("id");
  refusal["player"] = request.player;
  if (const auto taken = database.Number("SELECT version FROM taken WHERE match = ? AND player = ?",
                                         {request.Integer("id"), request.player})) {
    refusal["taken"] = *taken;
  }
  request.Answer("Match", refusal);
  throw Refusal("not a participant");
}

Frame Matches::Announcement(const Match& match) {
  if (const auto last = announced.find(match.id);
      last != announced.end() && last->second.version == match.version && last->second.owner == match.owner) {
    return last->second.frame;
  }
  std::string record = database.Text("SELECT data FROM records WHERE match = ?", {match.id}).value();
  Frame frame = Encode("Match", Rows(match.version, std::move(record), match.turn, match.owner));
  ForgetAnnouncement(match.id);
  while (announcedBytes > kAnnouncementBytesKept) ForgetAnnouncement(announced.begin()->first);
  announced[match.id] = {match.version, match.owner, frame};
  announcedBytes += frame->size();
  return frame;
}

void Matches::ForgetAnnouncement(int64_t match) {
  if (const auto last = announced.extract(match)) announcedBytes -= last.mapped().frame->size();
}

void Matches::Store(int64_t match, const std::string& record) {
  database.Run("REPLACE INTO records VALUES (?, ?)", {match, record});
  // After a failed commit, the same version may come again with another record.
  ForgetAnnouncement(match);
}

void Matches::Delete(int64_t match) {
  database.Run("DELETE FROM matches WHERE id = ?", {match});
  ForgetAnnouncement(match);
}

/// A device pairs these names with the record's seats in order, and each uploader orders the seats
/// its own way. A seat is the last place where a record names its player.
Json Matches::OtherNicknames(int64_t match, const std::string& record, const std::string& player) {
  std::multimap<size_t, Json> byPlace;
  for (const Json& other : database.Rows(R"(SELECT id, nickname FROM participants JOIN players ON id = player
                                            WHERE match = ? AND id != ? ORDER BY seat)",
                                         {match, player})) {
    byPlace.emplace(record.rfind(other["id"].get<std::string>()), Json{{"nickname", other["nickname"]}});
  }
  Json names = Json::array();
  for (const auto& [place, name] : byPlace) names.push_back(name);
  return names;
}

void Matches::SendId(const Match& match, const std::string& player) {
  // Someone who has moved on to another lobby would take it for that lobby's match.
  const std::string room = rooms.RoomOf(player);
  if (!room.empty() && room != match.owner) return;
  switchboard.Send({player}, Encode("ReciveMatchId", {{"matchId", match.id}, {"current", match.turn}}));
}

void Matches::NoteJoined(const Match& match, const std::string& player) {
  database.Run("UPDATE participants SET joined = 1 WHERE match = ? AND player = ? AND NOT joined",
               {match.id, player});
}

void Matches::NoteHasLast(const Match& match, const std::string& player, Time now) {
  database.Run("UPDATE participants SET has_last = 1 WHERE match = ? AND player = ? AND NOT has_last",
               {match.id, player});
  Settle(match.id, now);
}

void Matches::Settle(int64_t match, Time now) {
  database.Run(R"(UPDATE matches SET finished = ?, waiting_since = ? WHERE id = ? AND finished = ?
                  AND NOT EXISTS (SELECT 1 FROM participants WHERE match = id AND NOT has_last))",
               {kSeenByAll, Stored(now), match, kFinished});
}

void Matches::Drop(const Match& match, const std::string& player, Time now) {
  const std::vector<std::string>& seats = match.participants;
  if (seats.size() <= 1) return Delete(match.id);

  database.Run("DELETE FROM participants WHERE match = ? AND player = ?", {match.id, player});
  if (player == match.owner) {
    const size_t next = (std::ranges::find(seats, player) - seats.begin() + 1) % seats.size();
    database.Run("UPDATE matches SET owner = ? WHERE id = ?", {seats[next], match.id});
  }
  if (match.finished) return Settle(match.id, now);
  // The turn has passed to another device, which gets its full time.
  if (player == match.Awaited()) {
    database.Run("UPDATE matches SET waiting_since = ? WHERE id = ?", {Stored(now), match.id});
  }
}

}  // namespace server
