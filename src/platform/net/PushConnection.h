#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/SocketIoClient.h"

namespace platform {

struct PushMessage {
  struct Notification {
    std::string title;
    std::string body;
  };
  std::optional<Notification> notification;
};

/// The push service: a second connection to the server, which gives this installation's token and
/// delivers the messages sent to that token while the program runs.
class PushConnection {
 public:
  enum class Status { Available, Unavailable };

  explicit PushConnection(const ConnectionSettings& settings);

  /// Whether push messages can work at all. A server that is down for now doesn't rule them out.
  Status CheckDependencies() const;

  /// Calls the two handlers with what has arrived, in its order. Once a frame.
  void Poll() { client.Poll(); }

  /// At every connection, since the server may have forgotten the token.
  std::function<void(const std::string& token)> tokenReceived;
  std::function<void(const PushMessage& message)> messageReceived;

 private:
  SocketIoClient client;
};

std::string_view ToString(PushConnection::Status status);

}  // namespace platform
