#include "server/Service.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "server/Secrets.h"

namespace server {
namespace {

namespace wire = platform::wire;

constexpr size_t kMostValues = 32;
/// More than one, since a lost connection lingers until it has been silent for long enough.
constexpr size_t kMostConnectionsPerKey = 8;

}  // namespace

Service::Service(const std::filesystem::path& databaseFile, std::chrono::milliseconds abandonAfter)
    : database(databaseFile), matches(database, switchboard, rooms, abandonAfter) {
  Resume();
}

bool Service::Connect(Peer& peer, Time now) {
  if (switchboard.CountConnections(peer) >= kMostConnectionsPerKey) return false;
  switchboard.Add(peer);
  Attempt("a connection", [&] {
    if (peer.forPush)
      return switchboard.Send(peer, Encode(wire::kPushToken, {{"token", PushToken(peer.keyHash)}}));
    // Whom the key proves, so that a device never speaks for the player of a save copied onto it.
    const std::string player = accounts.PlayerOf(peer);
    switchboard.Send(peer, Encode("Connected", {{"id", player}}));
    rooms.CameOnline(player);
    matches.CameOnline(player, now);
  });
  return true;
}

void Service::Disconnect(Peer& peer, Time now) {
  switchboard.Remove(peer);
  if (peer.forPush) return;
  Attempt("a disconnection", [&] {
    const std::string player = accounts.PlayerOf(peer);
    if (!switchboard.IsOnline(player)) rooms.WentOffline(player, now);
  });
}

bool Service::Serve(Peer& peer, std::string_view event, Time now) {
  Json payload;
  const std::optional<std::string> name = wire::DecodeEvent(event, kMostValues, payload);
  const auto rule = name && !peer.forPush ? rules.find(*name) : rules.end();
  // Nothing that a client wrote reaches the log.
  if (rule == rules.end()) {
    platform::LogWarning("Refused {} request", name ? "an unknown" : "a malformed");
    return false;
  }
  return Attempt(rule->first, [&] {
    const Request request{peer, accounts.PlayerOf(peer), now, payload, switchboard};
    try {
      Check(rule->second, request);
      rule->second.serve(request);
    } catch (const Refusal& refusal) {
      throw Refusal(fmt::format("{} (from {})", refusal.what(),
                                request.player.empty() ? "a stranger" : request.player));
    }
  });
}

void Service::Sweep(Time now) {
  const bool swept = Attempt("the sweep", [&] {
    matches.Sweep(now);
    rooms.Sweep(now);
  });
  if (!swept) Resume();
}

void Service::Commit() {
  try {
    if (database.InTransaction()) database.Run("COMMIT");
    switchboard.Deliver();
  } catch (const std::exception& error) {
    platform::LogError("Could not commit: {}", error.what());
    switchboard.Keep(0);
    if (database.InTransaction()) database.Run("ROLLBACK");
    // Nor is the time since the last commit that was kept anyone's to lose.
    Resume();
  }
}

bool Service::Attempt(std::string_view what, const std::function<void()>& work) {
  if (!database.InTransaction()) database.Run("BEGIN");
  database.Run("SAVEPOINT attempt");
  const size_t eventsBefore = switchboard.Held();
  try {
    work();
    database.Run("RELEASE attempt");
    return true;
  } catch (const Refusal& refusal) {
    platform::LogWarning("Refused {}: {}", what, refusal.what());
    Undo(switchboard.Held());
  } catch (const std::exception& error) {
    platform::LogError("Failed at {}: {}", what, error.what());
    Undo(eventsBefore);
  }
  return false;
}

void Service::Undo(size_t eventsToKeep) {
  // After a full disk and the like, SQLite has given up the whole transaction by itself.
  if (!database.InTransaction()) {
    Resume();
    return switchboard.Keep(0);
  }
  switchboard.Keep(eventsToKeep);
  database.Run("ROLLBACK TO attempt");
  database.Run("RELEASE attempt");
}

void Service::Check(const Rule& rule, const Request& request) {
  for (const auto& [name, form] : rule.members) {
    const auto member = request.payload.find(name);
    if (member == request.payload.end() || !member->is_string() || !HasForm(request.Text(name), form)) {
      throw Refusal(fmt::format("\"{}\" is missing or malformed", name));
    }
    if (form == Form::Self && !request.Text(name).empty() && request.Text(name) != request.player) {
      Correct(request);
      throw Refusal("made in another player's name");
    }
  }
  Require(rule.access == Rule::Anyone || !request.player.empty(), "no account");
}

/// A device whose saved id isn't its own (its key is lost, or the account removed) would be refused
/// for ever. So it is told its real id; with none, "Connected" makes it ask for a new one.
void Service::Correct(const Request& request) {
  if (std::exchange(request.peer.corrected, true)) return;
  request.Answer("FriendId", {{"id", request.player}});
  if (request.player.empty()) request.Answer("Connected", {{"id", request.player}});
}

}  // namespace server
