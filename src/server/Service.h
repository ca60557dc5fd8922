#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "server/Accounts.h"
#include "server/Friends.h"
#include "server/Matches.h"
#include "server/Rooms.h"
#include "server/Rules.h"

namespace server {

/// Everything that the server does, without its sockets or its clock.
///
/// Whatever happens between two calls of `Commit` shares one transaction, and nobody hears of it
/// before that is on disk. Under load one sync of the disk so serves many uploads.
class Service {
 public:
  Service(const std::filesystem::path& databaseFile, std::chrono::milliseconds abandonAfter);

  /// False when the installation has too many connections. Otherwise `Disconnect` must follow.
  [[nodiscard]] bool Connect(Peer& peer, Time now);
  void Disconnect(Peer& peer, Time now);

  /// Serves the body of an event packet. False when it was turned down, which is logged.
  bool Serve(Peer& peer, std::string_view event, Time now);

  /// Lets time pass; a few times a second.
  void Sweep(Time now);
  /// The process has been stopped or held up: the time since it was last known to run counts against no
  /// seat. It is so at every start.
  void Resume() { matches.Resume(); }

  void Commit();

  /// What requests cost the storage from then on, in SQLite's steps (Database::CountSteps).
  void CountStorageSteps() { database.CountSteps(); }
  int64_t StorageSteps() const { return database.Steps(); }

 private:
  /// Does all of `work` or none of it. A refusal may still have been answered.
  bool Attempt(std::string_view what, const std::function<void()>& work);
  void Undo(size_t eventsToKeep);
  void Check(const Rule& rule, const Request& request);
  void Correct(const Request& request);

  Database database;
  Switchboard switchboard{database};
  Friends friends{database};
  Rooms rooms{database, switchboard};
  Matches matches;
  Accounts accounts{database, switchboard, rooms, matches};
  const std::map<std::string, Rule> rules = MakeRules(accounts, friends, rooms, matches);
};

}  // namespace server
