// Goes from the menu into a match and back, again and again, and reports the memory in use after each round.
// It fails when the later rounds keep growing.

#include <fmt/format.h>
#include <malloc.h>

#include <CLI/CLI.hpp>

#include "driver/GameDriver.h"

namespace {

constexpr int kWarmUpRounds = 6;  // Until every world and number of seats has filled its caches.
constexpr double kToleratedKibPerRound = 8;

double KibInUse() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

void PlayRound(driver::GameDriver& game, int round) {
  for (const char* button : {"Play", "NextWorld", "Continue"}) game.Click(button);
  game.Click(fmt::format("Opponents{}", round % 3 + 1));
  game.Click("Start");
  game.WaitFor("DrawOption");
  game.Click("MenuButton");
  game.Click("LeaveButton");
  game.ToMainMenu();
}

}  // namespace

int main(int argc, char** argv) try {
  int rounds = 50;
  CLI::App app("Checks that going in and out of matches leaves memory level");
  app.add_option("--rounds", rounds)->check(CLI::Range(kWarmUpRounds + 1, 10'000))->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  driver::GameDriver game;
  game.ToMainMenu();
  double warm = 0;
  for (int round = 1; round <= rounds; ++round) {
    PlayRound(game, round);
    if (round == kWarmUpRounds) warm = KibInUse();
    fmt::print("round {:3}: {:8.0f} KiB\n", round, KibInUse());
  }
  const double growth = (KibInUse() - warm) / (rounds - kWarmUpRounds);
  fmt::print("{:.1f} KiB a round after warming up\n", growth);
  return growth <= kToleratedKibPerRound ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
