#pragma once

#include <string>
#include <vector>

#include "driver/Autoplayer.h"

namespace driver {

struct MatchReport {
  enum class Result { Win, Draw, Stuck };

  Result result = Result::Stuck;
  int turns = 0;
  int pieces = 0;
  /// Failed checks and routines, and what a stuck match was waiting for.
  std::vector<std::string> faults;

  /// "win", "draw" or "stuck".
  const char* ResultName() const;
};

/// Plays the match that is starting until its result shows, a check fails or no turn starts any more.
MatchReport PlayMatch(Driver& driver, Autoplayer& player);

/// Where the turn stands, in one line.
std::string DescribeTurn();

}  // namespace driver
