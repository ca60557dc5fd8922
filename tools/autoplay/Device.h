#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace autoplay {

/// Made in the device's folder once the server has stopped for it.
inline constexpr const char* kServerStopped = "server-stopped";
/// What it holds when the server had gone already, and so wasn't stopped.
inline constexpr const char* kServerAway = "away";

struct DeviceOptions {
  std::string nickname;
  std::filesystem::path dataFolder;
  std::string serverUrl;
  std::uint64_t seed = 1;
  std::string player;
  float pace = 0;
  /// The owner's: the player ids to befriend and invite, and the bots to add.
  std::vector<std::string> guests;
  int bots = 0;
  /// The server's match events arrive late, out of order and some of them twice.
  bool unreliable = false;
  /// Once the server names another owner, late copies of announcements that named the one before come.
  bool stale = false;
  /// From this version on, it leaves by the pause menu's Quit right after it has ended a turn of its own.
  int quitFrom = -1;
  /// From this version on, it waits for the server to go away right after it has ended a turn of its own,
  /// leaves, and quits once the game has let go of the match.
  int offlineFrom = -1;
  /// From this version on, the server is to stop answering, keeping the connection, as a turn of its own
  /// begins: the player ends the turn, leaves, must be told that the turn is kept, and quits, or stays in the
  /// menu until the turn has reached the server.
  int frozenFrom = -1;
  /// The version of the turn that it had ended when it last quit: it must never play that one again.
  int played = -1;
};

/// Plays one human's part in a friend match by clicks, from the title picture to the result; on a data folder
/// that has been used before it resumes from the saved slot.
///
/// It tells its progress in lines: "id ID", "seated", "turn VERSION HASH" (of the record that started it),
/// "final VERSION HASH" (of the record that ended the match) and "result TEXT", and "done", "quit VERSION"
/// (of the turn that it had ended) or "failed: WHY". Going offline, it says "offline VERSION WAY" when the
/// server should go, "kept VERSION HASH" of the record that it keeps for the server, and "left" when it has
/// gone to the menu, where it stays until the server is back. As a turn of its own begins, it says "frozen
/// VERSION WAY" when the server should stop, waits for kServerStopped, and plays the turn; then it leaves as
/// offline, and says "told VERSION" once the player has been told that the turn is kept.
void PlayOnDevice(const DeviceOptions& options);

}  // namespace autoplay
