#pragma once

#include <memory>

#include "platform/net/LanSettings.h"
#include "platform/net/LanWire.h"

// The sockets of local-network play. None of them blocks or has a thread: their owners poll them once a
// frame. What can't be opened is logged.
namespace platform {

/// Sends or hears the broadcasts by which hosts are found.
class LanBeacon {
 public:
  struct Heard {
    std::string address, text;
  };

  /// Both give null when they fail.
  static std::unique_ptr<LanBeacon> ForSending(const LanSettings& settings);
  static std::unique_ptr<LanBeacon> ForListening(const LanSettings& settings);

  virtual ~LanBeacon() = default;
  virtual void Send(std::string_view text) = 0;
  virtual std::vector<Heard> Poll() = 0;
};

/// One end of the connection between a host and a client.
class LanLink {
 public:
  /// A link that doesn't come about is closed after a few seconds at most. Messages may be sent at once.
  static std::unique_ptr<LanLink> Connect(const std::string& address, const LanSettings& settings);

  virtual ~LanLink() = default;
  virtual void Send(const LanMessage& message) = 0;
  /// The messages that have arrived. The last ones come with the call that finds the link closed.
  virtual std::vector<LanMessage> Poll() = 0;
  virtual bool IsClosed() const = 0;
};

/// The door of a host.
class LanListener {
 public:
  /// Null when it fails.
  static std::unique_ptr<LanListener> Open(const LanSettings& settings);

  virtual ~LanListener() = default;
  /// Null while nobody knocks.
  virtual std::unique_ptr<LanLink> Accept() = 0;
};

}  // namespace platform
