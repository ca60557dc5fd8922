#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/ConnectionSettings.h"

namespace platform {

/// A Socket.IO client over a websocket. It connects as soon as it is made, reconnects after a loss
/// and pings, all on its own thread; no operation waits for the network. Every answered ping
/// arrives as the event "pong".
class SocketIoClient {
 public:
  using Json = nlohmann::ordered_json;
  /// The payload is whatever the peer sent: check it.
  using Handler = std::function<void(const Json& payload)>;

  /// With no URL or no key it never connects; a malformed URL is logged as well.
  explicit SocketIoClient(const ConnectionSettings& settings);
  ~SocketIoClient();

  /// False when the settings rule out ever connecting.
  bool Usable() const;
  bool Connected() const;

  /// Replaces an earlier handler of that event.
  void On(std::string event, Handler handler);

  /// Dropped while there is no connection.
  void Emit(std::string_view event, const Json& payload);

  /// Calls the handlers of the events that have arrived, in their order. Once a frame.
  void Poll();

 private:
  class Line;
  std::map<std::string, Handler> handlers;
  std::unique_ptr<Line> line;
};

}  // namespace platform
