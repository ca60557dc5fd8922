#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/ConnectionSettings.h"
#include "platform/net/ServerAddress.h"

namespace platform {

/// A client's websocket that keeps itself connected, on a thread of its own.
class WebSocket {
 public:
  /// What a listener may do to the connection that a frame came over, while it handles that frame.
  class Session {
   public:
    virtual void Send(std::string frame) = 0;
    /// Sends `frame` every `interval` from now on, and gives up on a server silent for `patience`.
    virtual void KeepAlive(std::string frame, std::chrono::milliseconds interval,
                           std::chrono::milliseconds patience) = 0;
    virtual void Drop(std::string reason) = 0;

   protected:
    ~Session() = default;
  };

  /// Called on the socket's thread.
  struct Listener {
    std::function<void(Session&, std::string_view frame)> received;
    std::function<void()> lost;
  };

  WebSocket(ServerAddress address, ConnectionSettings settings, Listener listener);
  /// Gives frames not yet written a moment to leave, and waits for nothing else.
  ~WebSocket();

  /// From any thread. The frame is dropped while there is no connection.
  void Send(std::string frame);

 private:
  class Worker;
  std::unique_ptr<Worker> worker;
};

}  // namespace platform
