// Plays whole matches of the real game without a screen, and prints a JSON line for each.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "autoplay/Device.h"
#include "autoplay/FriendMatch.h"
#include "autoplay/LocalMatch.h"
#include "driver/Autoplay.h"
#include "driver/GameDriver.h"

namespace {

// The defaults give one solo match of two seats, with seed 1, played by the bot. CLI11 keeps
// references to these fields and writes to them while it parses, so the object must outlive the
// parse.
struct Options {
  int matches = 1;
  int seats = 2;
  std::uint64_t seed = 1;
  std::string player = "bot";
  std::array<float, 2> window{1280, 720};
  bool touch = false;
  bool log = false;
  bool lan = false;
  std::filesystem::path pictures;
};

driver::GameDriver NewGame(const Options& options, std::uint64_t seed) {
  return driver::GameDriver(
      {.seed = seed, .screenSize = {options.window[0], options.window[1]}, .touch = options.touch});
}

/// Plays the match that has been set up. True when it came to its end without a fault.
bool PlayToTheEnd(const Options& options, driver::GameDriver& game, std::uint64_t seed, int seats) {
  // The player is a temporary that lives to the end of this statement: it is there for the whole
  // of PlayMatch and gone before the picture is taken.
  const driver::MatchReport report = PlayMatch(game, *MakeAutoplayer(options.player, game, seed));

  // Results go to standard output and faults to standard error, so that a program can read the
  // results line by line. Doubled braces print as single ones: a win with seed 7 may give
  // {"seed":7,"seats":2,"result":"win","turns":31,"pieces":40}.
  fmt::print(R"({{"seed":{},"seats":{},"result":"{}","turns":{},"pieces":{}}})"
             "\n",
             seed, seats, report.ResultName(), report.turns, report.pieces);
  // Output to a pipe is buffered; flushing lets a reader have each result as its match ends, and
  // keeps it if a later match crashes.
  std::fflush(stdout);
  for (const std::string& fault : report.faults) fmt::print(stderr, "seed {}: {}\n", seed, fault);
  if (!options.pictures.empty()) game.Screenshot(options.pictures / fmt::format("{}.png", seed));
  return report.faults.empty();
}

// Options count the local player among the seats, while StartSoloMatch takes the opponents alone:
// four seats give three.
bool PlaySoloMatch(const Options& options, std::uint64_t seed) {
  driver::GameDriver game = NewGame(options, seed);
  game.StartSoloMatch(options.seats - 1);
  return PlayToTheEnd(options, game, seed, options.seats);
}

/// A room of the local network seats two.
bool PlayLocalMatch(const Options& options, std::uint64_t seed) {
  // Declared before the game and so destroyed after it: the host runs for as long as the game that
  // has joined its room.
  const autoplay::LocalHost host;
  driver::GameDriver game = NewGame(options, seed);
  autoplay::JoinLocalRoom(game, host);
  return PlayToTheEnd(options, game, seed, 2);
}

// The options are bound to the fields of `match`, which must therefore live until the command line
// has been parsed.
void AddFriendMatchOptions(CLI::App& command, autoplay::FriendMatchOptions& match) {
  using enum autoplay::Fault;
  // The transformer turns each name into its Fault and refuses other words. With the comma as
  // delimiter, "kill,delay" gives both Kill and Delay.
  const std::map<std::string, autoplay::Fault> faults = {
      {"kill", Kill}, {"restart", Restart}, {"delay", Delay}, {"guest", Guest},  {"owner", Owner},
      {"quit", Quit}, {"offline", Offline}, {"stale", Stale}, {"frozen", Frozen}};
  // main has CLI11 show defaults in the help; the empty default_str takes that out again, as no
  // friend match is played without this option. The pointer is kept for the options below that are
  // refused without it.
  auto* humans =
      command
          .add_option("--humans", match.humans, "Play friend matches: a process for each human, and a server")
          ->check(CLI::Range(2, 4))
          ->default_str("");
  command
      .add_option(
          "--faults", match.faults,
          "kill: devices are killed and resume; restart: so is the server; delay: events come late "
          "and twice; "
          "guest, owner: that device goes for good; quit: a device leaves by the pause menu's Quit "
          "right after it ends a turn, and is started again; offline: the server goes as a device ends "
          "a turn, which leaves by the pause menu, the main menu or the window, and is started again "
          "once the server is back; stale: once the server names a new owner, late copies of "
          "announcements that named the one before come during every turn; frozen: the server stops "
          "answering as a device begins a turn, which it ends, leaves as with offline, must be told that its "
          "turn is kept, and is started again, the server going on once it has left")
      ->transform(CLI::CheckedTransformer(faults).description(""))
      ->delimiter(',')
      ->type_name("LIST")
      ->default_str("")
      ->needs(humans);
  command.add_option("--pace", match.pace, "A friend match's game seconds to a real second")
      ->check(CLI::PositiveNumber);
  command.add_option("--abandon-after", match.abandonAfter,
                     "Real seconds that the server waits for a device that has gone");
  command
      .add_option("--keep-failed", match.keepFailed,
                  "Where a failed friend match leaves its devices' folders and the server's log; without "
                  "it, the server's log alone is kept in the temporary folder")
      ->check(CLI::ExistingDirectory)
      ->needs(humans);
}

/// How a friend match starts each of its devices.
CLI::App& AddDeviceCommand(CLI::App& command, autoplay::DeviceOptions& device) {
  // The empty group keeps this command out of the help. The first three options are positional, so
  // the order in which they are added is their order on the command line.
  CLI::App& inner = *command.add_subcommand("device")->group("");
  inner.add_option("nickname", device.nickname)->required();
  inner.add_option("folder", device.dataFolder)->required();
  inner.add_option("server", device.serverUrl)->required();
  inner.add_option("--guest", device.guests);
  inner.add_option("--bots", device.bots);
  inner.add_flag("--unreliable", device.unreliable);
  inner.add_flag("--stale", device.stale);
  inner.add_option("--quit-from", device.quitFrom);
  inner.add_option("--offline-from", device.offlineFrom);
  inner.add_option("--frozen-from", device.frozenFrom);
  inner.add_option("--played", device.played);
  return inner;
}

}  // namespace

// The handler belongs to the whole function, so whatever std::exception a match lets through ends
// the run with one line and EXIT_FAILURE. Errors in parsing don't come that far: CLI11_PARSE
// reports them and returns by itself. The ValidationError thrown further down comes after the
// parse, and so does reach the handler.
int main(int argc, char** argv) try {
  Options options;
  CLI::App command("Plays Commonwood by itself. Fails when a match gets stuck or breaks a rule.");
  // Options take these defaults over when they are added, so this has to come first.
  command.option_defaults()->always_capture_default();
  command.add_option("--matches", options.matches, "How many to play")->check(CLI::PositiveNumber);
  command.add_option("--seats", options.seats, "The player and its opponents")->check(CLI::Range(2, 4));
  command.add_option("--seed", options.seed, "Of the first match; each further one takes the next");
  command.add_option("--player", options.player, "Who plays the local seat")
      ->check(CLI::IsMember({"bot", "careful", "monkey"}));
  command.add_option("--window", options.window, "WIDTHxHEIGHT")
      ->delimiter('x')
      ->check(CLI::Range(240, 8000));
  command.add_flag("--touch", options.touch, "Play with a finger instead of the mouse");
  command.add_flag("--log", options.log, "Show the game's log");
  command.add_option("--pictures", options.pictures, "Save each match's last frame here (needs a display)")
      ->check(CLI::ExistingDirectory);
  autoplay::FriendMatchOptions match;
  autoplay::DeviceOptions device;
  AddFriendMatchOptions(command, match);
  // `excludes` looks its names up among the options that exist already, so --seats and --humans
  // must have been added before.
  command
      .add_flag(
          "--lan", options.lan,
          "Play local matches: each joins the room of a commonwood-lan-host on loopback ports of its own")
      ->excludes("--humans")
      ->excludes("--seats");
  const CLI::App& deviceCommand = AddDeviceCommand(command, device);
  CLI11_PARSE(command, argc, argv);

  // An App converts to true once it has been given on the command line.
  if (deviceCommand) {
    // Seed, player and pace are options of the outer command, so `device` gets them by copy rather
    // than from its own options.
    std::tie(device.seed, device.player, device.pace) = std::tie(options.seed, options.player, match.pace);
    autoplay::PlayOnDevice(device);
    return EXIT_SUCCESS;
  }
  // Each human needs a seat: three humans with the default of two seats give three, while two
  // humans with --seats 4 leave two seats over.
  match.seats = std::max(options.seats, match.humans);
  // The count tells a player who was asked for from the default. An explicit "bot" stays, but
  // without the option a friend match takes "careful" and not the "bot" in Options.
  match.player = command.count("--player") > 0 ? options.player : "careful";
  // The bot ends its turns without a click, and so at once.
  for (const auto& [fault, name] : {std::pair(autoplay::Fault::Quit, "quit"),
                                    {autoplay::Fault::Offline, "offline"},
                                    {autoplay::Fault::Frozen, "frozen"}}) {
    if (match.faults.contains(fault) && match.player == "bot")
      throw CLI::ValidationError("--faults",
                                 fmt::format("{} needs a player who clicks: careful or monkey", name));
  }
  if (options.log) platform::LogToTerminal();

  bool sound = true;
  for (int i = 0; i < options.matches; ++i) {
    match.seed = options.seed + i;
    // With `&=` the right side is evaluated whatever `sound` holds, so the remaining matches are
    // still played after one has failed, and one failure decides the exit code.
    sound &= command.count("--humans") > 0 ? PlayFriendMatch(match)
             : options.lan                 ? PlayLocalMatch(options, match.seed)
                                           : PlaySoloMatch(options, match.seed);
  }
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  fmt::print(stderr, "commonwood-autoplay: {}\n", failure.what());
  return EXIT_FAILURE;
}
