#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/LanWire.h"

// The bodies of the local network's messages. Reading gives nothing for one that is malformed.
namespace commonwood::lan {

/// One peer message.
struct ActionMessage {
  std::string data;

  /// Nothing when it is too long.
  std::optional<std::string> Write() const { return platform::EncodeBlock(data); }
  static auto Read(std::string_view body) { return platform::DecodeBlock(body); }
};

/// Members who have come, or gone.
struct NewConnection {
  std::vector<std::uint64_t> ids;

  std::string Write() const { return platform::EncodeIds(ids); }
  static auto Read(std::string_view body) { return platform::DecodeIds(body); }
};

/// A new member's own id.
struct MyIDMessage {
  std::uint64_t id = 0;

  std::string Write() const { return platform::EncodeId(id); }
  static auto Read(std::string_view body) { return platform::DecodeId(body); }
};

}  // namespace commonwood::lan
