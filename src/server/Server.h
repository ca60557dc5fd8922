#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace server {

class Service;

struct ServerSettings {
  std::string address = "127.0.0.1";
  uint16_t port = 4567;  ///< 0: any free port.
  /// A connection that has been silent for so long is closed.
  std::chrono::milliseconds idleTimeout{20'000};
  /// For each connection. One that asks faster is read more slowly, and loses nothing.
  double requestsPerSecond = 100;
  size_t maxConnections = 16'000;
};

/// Puts the service on the network until SIGTERM or SIGINT. `listening` is told the port.
/// Throws when the address can't be listened on.
void RunServer(Service& service, const ServerSettings& settings,
               const std::function<void(uint16_t)>& listening);

}  // namespace server
