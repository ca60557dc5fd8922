#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace autoplay {

enum class Fault {
  Kill,     ///< Devices are killed at random moments, started again and resume from their slots.
  Restart,  ///< The server is killed at random moments and started again.
  Delay,    ///< Events are delayed and doubled.
  Guest,    ///< A guest goes for good.
  Owner,    ///< The owner goes for good.
  Quit,     ///< A device leaves by the pause menu's Quit right after it ends a turn, and is started again.
  Offline,  ///< The server goes as a device ends a turn; the device leaves, and is started again.
  Stale,    ///< Once the owner has changed, announcements that name the owner before come again, late.
  Frozen,   ///< The server stops answering as a device begins a turn, until it has ended it and left.
};

struct FriendMatchOptions {
  int humans = 2;
  int seats = 2;
  std::uint64_t seed = 1;
  std::string player;
  /// Game seconds to a real second.
  float pace = 100;
  /// Real seconds until the server gives up on a device that has gone. The others must never take as long.
  float abandonAfter = 15;
  std::set<Fault> faults;
  /// Where a failed match leaves its devices' folders and the server's log. When empty, the server's log
  /// alone is kept, in the temporary folder.
  std::filesystem::path keepFailed;
};

/// Plays a friend match with a process for each device and the real server, and prints a JSON line about it.
/// True when every device that stayed was true to the record at every turn and saw the same result.
bool PlayFriendMatch(const FriendMatchOptions& options);

}  // namespace autoplay
