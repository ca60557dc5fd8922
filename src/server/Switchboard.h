#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/Database.h"
#include "server/Peer.h"

namespace server {

Frame Encode(std::string_view event, const Json& payload);

/// Knows who is connected, and holds every outgoing event until what it tells of is on disk.
/// Events are addressed to players, so they also find a device that has reconnected.
class Switchboard {
 public:
  explicit Switchboard(Database& database) : database(database) {}

  void Add(Peer& peer);
  void Remove(Peer& peer);
  size_t CountConnections(const Peer& ofSameInstallation) const;
  bool IsOnline(const std::string& player);
  /// One of the player's devices has sent something that hasn't been served yet.
  bool IsBehind(const std::string& player);

  void Send(Peer& peer, Frame frame) { held.emplace_back(&peer, std::move(frame)); }
  void Send(const std::vector<std::string>& players, const Frame& frame);
  void Push(const std::string& token, const Frame& frame);

  size_t Held() const { return held.size(); }
  /// Forgets all held events but the first `count`.
  void Keep(size_t count) { held.resize(count); }
  void Deliver();

 private:
  std::vector<Peer*> PeersOf(const std::string& player);

  Database& database;
  std::unordered_multimap<std::string, Peer*> byKeyHash;
  std::unordered_multimap<std::string, Peer*> byPushToken;
  std::vector<std::pair<Peer*, Frame>> held;
};

}  // namespace server
