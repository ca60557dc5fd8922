#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

/// Socket.IO packets inside Engine.IO revision 3, one to a websocket text frame.
namespace platform::wire {

using Json = nlohmann::ordered_json;

inline constexpr std::string_view kPing = "2";
inline constexpr std::string_view kPong = "3";
inline constexpr std::string_view kConnect = "40";
inline constexpr std::string_view kDisconnect = "41";

/// The query member that asks for a push connection, and the two events sent over one.
inline constexpr std::string_view kPushQuery = "channel=push";
inline constexpr std::string_view kPushToken = "PushToken";
inline constexpr std::string_view kPushMessage = "PushMessage";

enum class Kind { Open, Close, Ping, Pong, Connect, Event, Unknown };

struct Packet {
  Kind kind = Kind::Unknown;
  std::string_view body;  ///< What follows the type digits; points into the frame.
};

/// Every way of ending a session reads as `Close`. Namespaces and binary events are `Unknown`.
Packet Classify(std::string_view frame);

/// What the server's first packet says. Each side gives up on the other after a silence of
/// `pingInterval` and `pingTimeout` together.
struct Handshake {
  std::string sessionId;
  std::chrono::milliseconds pingInterval{};
  std::chrono::milliseconds pingTimeout{};
};

std::string EncodeOpen(const Handshake& handshake);
std::optional<Handshake> DecodeOpen(std::string_view body);

/// Bytes that are not UTF-8 are replaced.
std::string EncodeEvent(std::string_view name, const Json& payload);

/// Gives the event's name and fills `payload`, which is an empty object when the event has none.
/// Nothing when the text is malformed, nested absurdly deep, or holds more than `maxValues` values.
std::optional<std::string> DecodeEvent(std::string_view body, size_t maxValues, Json& payload);

}  // namespace platform::wire
