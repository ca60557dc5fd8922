/*
 * Runs a second Socket.IO connection, marked by the push query, and turns its two events into
 * calls of tokenReceived and messageReceived. The constructor registers both handlers on the
 * client, which calls them from Poll, on the caller's thread; either callback may be left unset.
 */
#include "platform/net/PushConnection.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/net/Wire.h"

namespace platform {
namespace {

// A URL without a query gets ?channel=push, and one ending in ?a=1 becomes ?a=1&channel=push. An
// empty URL stays empty, because the client takes that to mean that it shall never connect.
ConnectionSettings ForPush(ConnectionSettings settings) {
  if (!settings.url.empty()) {
    settings.url += settings.url.find('?') == std::string::npos ? '?' : '&';
    settings.url += wire::kPushQuery;
  }
  return settings;
}

std::optional<std::string> Text(const wire::Json& payload, const char* name) {
  const auto member = payload.find(name);
  if (member == payload.end() || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

}  // namespace

PushConnection::PushConnection(const ConnectionSettings& settings) : client(ForPush(settings)) {
  client.On(std::string(wire::kPushToken), [this](const wire::Json& payload) {
    const auto token = Text(payload, "token");
    if (!token) return LogWarning("Dropped a malformed push token");
    if (tokenReceived) tokenReceived(*token);
  });
  client.On(std::string(wire::kPushMessage), [this](const wire::Json& payload) {
    PushMessage message;
    const auto title = Text(payload, "title");
    const auto body = Text(payload, "body");
    // Without both texts the message is still delivered, with no notification in it.
    if (title && body) message.notification = {*title, *body};
    if (messageReceived) messageReceived(message);
  });
}

PushConnection::Status PushConnection::CheckDependencies() const {
  return client.Usable() ? Status::Available : Status::Unavailable;
}

std::string_view ToString(PushConnection::Status status) {
  return status == PushConnection::Status::Available ? "Available" : "Unavailable";
}

}  // namespace platform
