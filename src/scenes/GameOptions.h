#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace commonwood {

/// What the command line, or a test, decides about a run.
struct GameOptions {
  std::filesystem::path dataFolder;
  std::uint64_t seed = 0;
  /// With none, the game connects to nothing.
  std::string serverUrl;
};

}  // namespace commonwood
