#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

/// Where devices on one network find each other.
struct LanSettings {
  /// Empty: no socket is ever opened. One of 127.x.x.x keeps all traffic on this machine.
  std::string broadcastAddress;
  std::uint16_t broadcastPort = 47777;
  /// Broadcasts with another key or version are some other program's.
  std::uint32_t key = 0x436d5764, version = 1;
  /// The port that a host listens on.
  std::uint16_t port = 7777;
  /// The host's own client counts.
  std::size_t maxClients = 4;
};

}  // namespace platform
