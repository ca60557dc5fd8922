/*
 * Plays one match with an Autoplayer and sums it up. PlayMatch attaches a MatchChecks, lets the
 * player act until a result shows, a fault turns up or a limit is reached, and then copies what
 * the checks have gathered. A shown result adds the faults of the final table; otherwise the
 * report says where the turn stood.
 */
#include "driver/Autoplay.h"

#include "board/PlayerController.h"
#include "board/cards/OrderCards.h"
#include "board/spirits/LoadSpirit.h"
#include "driver/MatchChecks.h"
#include "match/MainController.h"
#include "presentation/InGameGuiController.h"
#include "presentation/InputController.h"
#include "rules/Game.h"

namespace driver {

using namespace commonwood;

namespace {

// Counted on the unscaled clock from the start of the last turn.
constexpr double kLongestTurn = 600;
constexpr int kMostTurns = 2000;

bool ResultShows() { return Hub().GamegUIController && Hub().GamegUIController->victoryPanel->IsShown(); }

}  // namespace

const char* MatchReport::ResultName() const {
  // The value is the index, so the names must keep the order of Result: Draw is 1 and gives
  // "draw".
  return std::array{"win", "draw", "stuck"}[static_cast<int>(result)];
}

std::string DescribeTurn() {
  const MainController& hub = Hub();
  if (!hub.gameController) return fmt::format("no match, scene {}", App().CurrentScene());
  const Game& game = *hub.gameController;
  return fmt::format(
      "seat \"{}\", phase {}, busy {}, item {}, to place {}, {} cards selected, selecting {}, slots take "
      "clicks {}, "
      "figure in use {}, effects {}, replay {}, paused {}",
      hub.currentPlayer, static_cast<int>(hub.GamegUIController->state), hub.GamegUIController->IsBusy(),
      ToString(game.item), game.toGrow, game.hand->GetSelectedCount(), game.inSelection,
      hub.inputController->GetPHSelection(), LoadSpirit::inUse, hub.fx, hub.inFx, Time().Paused());
}

MatchReport PlayMatch(Driver& driver, Autoplayer& player) {
  MatchChecks& checks = MatchChecks::Attach();
  MatchReport report;
  const auto goesOn = [&] {
    return checks.faults.empty() && checks.turns < kMostTurns &&
           Time().unscaledNow - checks.lastTurnAt < kLongestTurn;
  };
  try {
    while (!ResultShows() && goesOn()) player.Act();
    // Still within the try, so a failure in this last stretch is also recorded as a fault.
    driver.Run(1);
  } catch (const std::runtime_error& failure) {
    checks.faults.emplace_back(failure.what());
  }

  report.turns = checks.turns;
  report.faults = checks.faults;
  // Comes after the copies, as `checks` belongs to the object destroyed here.
  checks.Self().Destroy();
  if (Hub().gameController) report.pieces = static_cast<int>(Hub().gameController->GetPieces().size());
  if (ResultShows()) {
    report.result =
        Hub().playerController->GetWinner() ? MatchReport::Result::Win : MatchReport::Result::Draw;
    for (const std::string& fault : TableFaults()) report.faults.push_back("at the end: " + fault);
  } else {
    // A match cut short by a fault ends here too: its report holds that fault first, then this
    // line.
    report.faults.push_back("stuck: " + DescribeTurn());
  }
  return report;
}

}  // namespace driver
