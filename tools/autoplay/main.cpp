// Plays whole matches of the real game without a screen, and prints a JSON line for each.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "driver/Autoplay.h"
#include "driver/GameDriver.h"

namespace {

struct Options {
  int matches = 1;
  int seats = 2;
  std::uint64_t seed = 1;
  std::string player = "bot";
  bool touch = false;
  bool log = false;
  std::filesystem::path pictures;
};

/// True when the match came to its end without a fault.
bool PlaySoloMatch(const Options& options, std::uint64_t seed) {
  driver::GameDriver game({.seed = seed, .touch = options.touch});
  game.StartSoloMatch(options.seats - 1);
  const driver::MatchReport report = PlayMatch(game, *MakeAutoplayer(options.player, game, seed));

  fmt::print(R"({{"seed":{},"seats":{},"result":"{}","turns":{},"pieces":{}}})"
             "\n",
             seed, options.seats, report.ResultName(), report.turns, report.pieces);
  std::fflush(stdout);
  for (const std::string& fault : report.faults) fmt::print(stderr, "seed {}: {}\n", seed, fault);
  if (!options.pictures.empty()) game.Screenshot(options.pictures / fmt::format("{}.png", seed));
  return report.faults.empty();
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  CLI::App command("Plays Commonwood by itself. Fails when a match gets stuck or breaks a rule.");
  command.option_defaults()->always_capture_default();
  command.add_option("--matches", options.matches, "How many to play")->check(CLI::PositiveNumber);
  command.add_option("--seats", options.seats, "The player and its opponents")->check(CLI::Range(2, 4));
  command.add_option("--seed", options.seed, "Of the first match; each further one takes the next");
  command.add_option("--player", options.player, "Who plays the local seat")
      ->check(CLI::IsMember({"bot", "careful", "monkey"}));
  command.add_flag("--touch", options.touch, "Play with a finger instead of the mouse");
  command.add_flag("--log", options.log, "Show the game's log");
  command.add_option("--pictures", options.pictures, "Save each match's last frame here (needs a display)")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(command, argc, argv);
  if (options.log) platform::LogToTerminal();

  bool sound = true;
  for (int i = 0; i < options.matches; ++i) sound &= PlaySoloMatch(options, options.seed + i);
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  fmt::print(stderr, "commonwood-autoplay: {}\n", failure.what());
  return EXIT_FAILURE;
}
