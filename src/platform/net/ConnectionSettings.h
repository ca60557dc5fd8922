#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace platform {

/// Where a client connects, and as whom.
struct ConnectionSettings {
  std::string url;  ///< "ws://..." or "wss://...". Empty: never connect.
  std::string key;  ///< See InstallationKey.h. Never log it.

  /// The first wait before connecting again. It doubles with each failure, to four times as long.
  std::chrono::milliseconds reconnectDelay{500};
  std::chrono::milliseconds connectTimeout{10'000};

  /// A PEM file of the authorities to trust in place of the system's.
  std::filesystem::path authorities;
};

}  // namespace platform
