#pragma once

#include <optional>

#include "driver/ChildProcess.h"
#include "driver/GameDriver.h"
#include "driver/TemporaryFolder.h"
#include "platform/net/LanSettings.h"

namespace autoplay {

/// commonwood-lan-host, from beside this program, hosting a room on loopback ports of its own. Its room is
/// up when the constructor returns.
class LocalHost {
 public:
  LocalHost();

  platform::LanSettings settings{.broadcastAddress = "127.255.255.255"};

 private:
  /// The host's data folder, which outlives it: it is killed, and can't clear up after itself.
  driver::TemporaryFolder folder;
  std::optional<driver::ChildProcess> process;
};

/// From the title picture into that host's room by clicks, ready, until the match has been set up. Throws
/// std::runtime_error at the first step that a player couldn't take.
void JoinLocalRoom(driver::GameDriver& game, const LocalHost& host);

}  // namespace autoplay
