/*
 * Sorts, reads and writes the protocol's text packets. Classify strips the type digits, and
 * DecodeOpen or DecodeEvent then reads the body; malformed JSON gives an empty result rather than
 * an exception.
 */
#include "platform/net/Wire.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "platform/JsonShape.h"

namespace platform::wire {
namespace {

constexpr size_t kMaxHandshakeValues = 32;

/// Null or discarded when the text is no good.
Json Parse(std::string_view text, size_t maxValues) {
  return IsModestJson(text, maxValues) ? Json::parse(text, nullptr, false) : Json();
}

std::string Write(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Clamped before the cast, which is undefined for a double beyond the range of int: 1e12 becomes
// 600000 ms. 0 becomes 10 ms, so pings can't follow each other without a pause.
std::optional<std::chrono::milliseconds> Timing(const Json& open, const char* name) {
  const auto member = open.find(name);
  if (member == open.end() || !member->is_number()) return std::nullopt;
  return std::chrono::milliseconds(static_cast<int>(std::clamp(member->get<double>(), 10.0, 600'000.0)));
}

}  // namespace

// No prefix begins another, so their order is free. A bare 4 or a 43 matches none; 42/chat,["a"]
// matches but is refused for the slash, which begins a namespace.
Packet Classify(std::string_view frame) {
  static constexpr std::pair<std::string_view, Kind> kPrefixes[] = {
      {"0", Kind::Open},         {"1", Kind::Close},         {kPing, Kind::Ping}, {kPong, Kind::Pong},
      {kConnect, Kind::Connect}, {kDisconnect, Kind::Close}, {"42", Kind::Event}, {"44", Kind::Close},
  };
  for (const auto& [prefix, kind] : kPrefixes) {
    if (!frame.starts_with(prefix)) continue;
    const std::string_view body = frame.substr(prefix.size());
    return body.starts_with('/') ? Packet{} : Packet{kind, body};
  }
  return {};
}

std::string EncodeOpen(const Handshake& handshake) {
  return "0" + Write({{"sid", handshake.sessionId},
                      {"upgrades", Json::array()},
                      {"pingInterval", handshake.pingInterval.count()},
                      {"pingTimeout", handshake.pingTimeout.count()}});
}

std::optional<Handshake> DecodeOpen(std::string_view body) {
  // A text that Parse refuses needs no check of its own, since find on a value that is no object
  // gives end().
  const Json open = Parse(body, kMaxHandshakeValues);
  const auto id = open.find("sid");
  const auto interval = Timing(open, "pingInterval");
  const auto timeout = Timing(open, "pingTimeout");
  if (id == open.end() || !id->is_string() || !interval || !timeout) return std::nullopt;
  return Handshake{id->get<std::string>(), *interval, *timeout};
}

std::string EncodeEvent(std::string_view name, const Json& payload) {
  return "42[" + Write(name) + "," + Write(payload) + "]";
}

std::optional<std::string> DecodeEvent(std::string_view body, size_t maxValues, Json& payload) {
  // Leading digits ask for an acknowledgement, which neither side gives.
  body.remove_prefix(std::min(body.find_first_not_of("0123456789"), body.size()));
  // The frame 427["a",1,2] has become ["a",1,2] by now and gives the name a and the payload 1;
  // further arguments are ignored. On failure payload is left as it was.
  Json event = Parse(body, maxValues);
  if (!event.is_array() || event.empty() || !event[0].is_string()) return std::nullopt;
  payload = event.size() > 1 ? std::move(event[1]) : Json::object();
  return event[0].get<std::string>();
}

}  // namespace platform::wire
