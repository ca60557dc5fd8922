#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "server/Request.h"

namespace server {

class Rooms;

/// The stored matches. A record is opaque here: the server knows only whose turn it is.
class Matches {
 public:
  Matches(Database& database, Switchboard& switchboard, Rooms& rooms, std::chrono::milliseconds abandonAfter)
      : database(database), switchboard(switchboard), rooms(rooms), abandonAfter(abandonAfter) {}

  void CreateMatch(const Request& request);
  void SendMatchId(const Request& request);
  void CreateUserInMatch(const Request& request);
  void UpdateMatch(const Request& request);
  void GetMatch(const Request& request);
  void CheckBots(const Request& request);
  void GetAllMatches(const Request& request);

  /// Rows of `Data` and `private_id`: matches under way first, and of those the newest. `toResume`
  /// leaves out those that the player never joined or has seen the end of.
  Json RecordsOf(const std::string& player, bool toResume);

  /// Tells a guest who was offline when a match began which match it is in.
  void CameOnline(const std::string& player, Time now);
  /// Before the player's account is removed.
  void Forget(const std::string& player, Time now);
  /// Drops the participants who have kept a match waiting too long, and the matches nobody needs.
  void Sweep(Time now);
  /// The server has been away since its last heartbeat on disk: stopped, held up, or unable to write. The
  /// next sweep moves every wait on by that time.
  void Resume() { away = true; }

 private:
  struct Match {
    int64_t id = 0;
    std::string owner;
    std::string turn;
    int64_t version = 0;
    int64_t uploads = 0;
    bool finished = false;
    std::vector<std::string> participants;  ///< In seat order.

    bool Has(const std::string& player) const;
    /// The player whose device plays the current turn: the seat's own, else the owner's.
    const std::string& Awaited() const { return Has(turn) ? turn : owner; }
  };

  struct Announced {
    int64_t version = 0;
    std::string owner;
    Frame frame;
  };

  /// Writes the heartbeat, and takes the time that the server was away off every wait.
  void KeepTime(Time now);
  void LetGoOverdueSeats(Time now);
  /// Without participants when there is no such match.
  Match Find(int64_t id);
  /// Refuses anyone but a participant, with an answer that holds no record but names the match and player.
  Match FindForPoll(const Request& request);
  /// The event "Match". Polls ask for the same one over and over, so it is kept once encoded.
  Frame Announcement(const Match& match);
  void ForgetAnnouncement(int64_t match);
  void Store(int64_t match, const std::string& record);
  void Delete(int64_t match);
  Json OtherNicknames(int64_t match, const std::string& record, const std::string& player);
  void SendId(const Match& match, const std::string& player);
  void NoteJoined(const Match& match, const std::string& player);
  void NoteHasLast(const Match& match, const std::string& player, Time now);
  /// Starts the last wait of a finished match once every participant has had its last record.
  void Settle(int64_t match, Time now);
  void Drop(const Match& match, const std::string& player, Time now);

  Database& database;
  Switchboard& switchboard;
  Rooms& rooms;
  std::chrono::milliseconds abandonAfter;
  std::map<int64_t, Announced> announced;
  size_t announcedBytes = 0;
  bool away = false;
};

}  // namespace server
