#pragma once

#include "Prelude.h"
#include "platform/net/SocketIoClient.h"

namespace commonwood {

/// Turns the socket server's events into calls on the hub and the menu. It keeps no state of its own.
class SocketHandler : public Component {
 public:
  void LoadHandler(platform::SocketIoClient& socket);

  /// An event that can't be read whole, or whose screen or match is gone, is logged and changes nothing.
  static void Handle(std::string_view event, const nlohmann::ordered_json& payload);
};

}  // namespace commonwood
