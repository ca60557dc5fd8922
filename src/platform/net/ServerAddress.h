#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A server's URL, taken apart: "ws://host[:port][/path][?query]" or "wss://...".
struct ServerAddress {
  bool secure = false;
  std::string host;  ///< In lower case; an IPv6 address without its brackets.
  uint16_t port = 0;
  std::string path;  ///< "/socket.io/" when the URL names none.
  std::string query;

  static std::optional<ServerAddress> Parse(std::string_view url);

  /// "host:port", as the Host header wants it.
  std::string Authority() const;
};

}  // namespace platform
