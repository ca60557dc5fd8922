#pragma once

#include <string>
#include <vector>

#include "Prelude.h"

namespace driver {

/// What must hold of the table between two turns: every card is there exactly once, the river is full, the
/// hand on the screen is the seat's, no hand is too large, no counter negative and no piece id taken twice.
std::vector<std::string> TableFaults();

/// Checks the table at the start of every turn, and that the turn before was one seat's one action.
class MatchChecks : public engine::Component {
 public:
  /// Starts watching, for as long as the game runs.
  static MatchChecks& Attach();

  int turns = 0;
  /// On the unscaled clock.
  double lastTurnAt = 0;
  /// Each names its turn.
  std::vector<std::string> faults;

  void Awake() override;

 private:
  void TurnStarted();
  void CheckLastTurn();
  void Hear(std::string_view line);

  /// The last turn, when this device played it.
  struct Turn {
    std::string seat;
    int trunks = 0;
    int playsAndDraws = 0;
  };
  std::optional<Turn> last;
  engine::Link<engine::Component> match;
  platform::LogTap tap{[this](platform::LogLevel, std::string_view line) { Hear(line); }};
};

}  // namespace driver
