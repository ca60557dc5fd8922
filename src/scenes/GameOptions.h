#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/audio/Speakers.h"
#include "platform/net/LanSettings.h"

namespace commonwood {

/// What the command line, or a test, decides about a run.
struct GameOptions {
  std::filesystem::path dataFolder;
  std::uint64_t seed = 0;
  /// With none, the game connects to nothing.
  std::string serverUrl;
  /// Silent unless replaced.
  std::shared_ptr<engine::Speakers> speakers = std::make_shared<engine::Speakers>();
  /// Switched off unless replaced.
  platform::LanSettings localNetwork;
  /// Why the log could not be written in the data folder, if it couldn't.
  std::error_code logFailure;
};

}  // namespace commonwood
