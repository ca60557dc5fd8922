#pragma once

#include <memory>
#include <string_view>

#include "driver/Driver.h"

namespace driver {

/// Plays the local seat of a match.
class Autoplayer {
 public:
  virtual ~Autoplayer() = default;

  /// Looks at the table, makes a gesture if one is called for, and lets a moment pass. Safe in any scene.
  virtual void Act() = 0;
};

/// "bot", "careful" or "monkey". The seed is the player's own, and leaves the game's chance alone.
std::unique_ptr<Autoplayer> MakeAutoplayer(std::string_view kind, Driver& driver, std::uint64_t seed);

}  // namespace driver
