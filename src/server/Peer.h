#pragma once

#include <memory>
#include <string>

namespace server {

/// Shared, since one record goes to several devices.
using Frame = std::shared_ptr<const std::string>;

/// A connection, as the service sees it.
class Peer {
 public:
  /// Never calls back into the service.
  virtual void Send(Frame frame) = 0;
  /// Something has come on the connection that hasn't been served yet.
  virtual bool IsBehind() const = 0;

  std::string keyHash;
  bool forPush = false;
  /// It has been told that its key doesn't hold the player id it goes by.
  bool corrected = false;

 protected:
  ~Peer() = default;
};

}  // namespace server
