#pragma once

#include <string>

#include "Prelude.h"

namespace commonwood {

class InGameGuiController;
struct Player;

/// What the game is waiting for, in words. The texts are keys.
struct TurnPrompt {
  std::string line;
  /// The seat that the line is about, if any. "%P%" stands for its name.
  const Player* seat = nullptr;
  /// The local player has something to do.
  bool awaitsPlayer = false;
  /// A word of advice on the step, if there is any, and the name of its icon.
  std::string tip, icon;
  /// The cards picked so far, where a certain number of them is needed.
  int picked = 0, needed = 0;

  bool operator==(const TurnPrompt&) const = default;
};

TurnPrompt CurrentPrompt(const InGameGuiController& gui);

}  // namespace commonwood
