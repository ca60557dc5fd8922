// Measures the game at 1280x720 on the display it is given: xvfb-run build/commonwood-frame-bench

#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "driver/Autoplayer.h"
#include "driver/ChildProcess.h"
#include "driver/GameDriver.h"
#include "driver/RandomTree.h"
#include "engine/Window.h"
#include "engine/render/Painter.h"
#include "frame-bench/TimedVideo.h"
#include "match/MainController.h"
#include "platform/Files.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"

namespace bench {
namespace {

using namespace commonwood;
using Stopwatch = std::chrono::steady_clock;

// The list is taken by value, so sorting it leaves the caller's in the order it was recorded. The
// position is rounded down: of 200 values, a share of 0.99 gives 0.99 * 199 = 197.01, so index
// 197, and a share of 1 gives the largest. The list must hold at least one value.
double Quantile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

/// From starting the real program until its log says that a frame has been shown.
double FirstPicture() {
  // Declared before the child process, so it is destroyed after it.
  const driver::TemporaryFolder data;
  const auto start = Stopwatch::now();
  const driver::ChildProcess game(
      {platform::ProgramFolder() / "commonwood", "--window", "1280x720", "--data-dir", data.Path()});
  // The log may not exist yet, which counts as empty. It is read again about every 2 ms, which
  // limits how fine the result can be.
  while (platform::ReadFile(data / "commonwood.log").value_or("").find("first picture") ==
         std::string::npos) {
    if (game.HasEnded()) throw std::runtime_error("the game did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return Milliseconds(Stopwatch::now() - start).count();
}

/// A four-seat match whose every frame is drawn and timed.
class WatchedMatch {
 public:
  explicit WatchedMatch(std::uint64_t seed, bool patient = false)
      : game({.seed = seed, .frameSeconds = 1.F / 60}) {
    if (patient) painter.BePatient();
    // Set before the match starts, so the frames of its setup are drawn and recorded too. Play()
    // drops them again when it clears the lists. The callback holds `this`, so the object must
    // stay where it was built.
    game.afterFrame = [this] { Draw(); };
    game.StartSoloMatch(3);
    game.WaitFor("PlayOption");
  }

  // Runs for that much game time, not time on the clock, or until the victory panel shows. Only
  // frames drawn during this call are in the printed line.
  void Play(const char* title, const char* playerKind, double seconds) {
    const auto player = driver::MakeAutoplayer(playerKind, game, game.options.seed);
    whole.clear();
    own.clear();
    const double end = Time().unscaledNow + seconds;
    while (Time().unscaledNow < end && !Hub().GamegUIController->victoryPanel->IsShown()) player->Act();
    fmt::print(
        "{}: {} frames, median {:.2f} ms (our code {:.2f} ms), 99th percentile {:.2f} ms, worst {:.1f} ms\n",
        title, whole.size(), Quantile(whole, 0.5), Quantile(own, 0.5), Quantile(whole, 0.99),
        Quantile(whole, 1));
  }

  /// What the window shows now.
  void Save(const std::filesystem::path& file) {
    if (!SavePng(window.Capture(), file)) throw std::runtime_error("could not write " + file.string());
  }

 private:
  // A frame counts from the game's own start of it, so the game's step and the polling are
  // included, not just the drawing. If it takes 5 ms and the timed device calls take 2 ms of that,
  // 3 ms are our own.
  void Draw() {
    while (window.Poll()) continue;
    // Reset for each frame, or the time of earlier frames would be subtracted from this one as
    // well.
    video.spent = {};
    App().Draw(painter);
    video.Present();
    const Milliseconds frame = Stopwatch::now() - game.FrameStart();
    whole.push_back(frame.count());
    own.push_back((frame - video.spent).count());
  }

  // The order of these members matters: the video wraps the window's output and the painter draws
  // on the video, so each must be built after the one it refers to.
  Window window{"Benchmark", glm::ivec2(1280, 720)};
  TimedVideo video{*window.Output()};
  Painter painter{video};
  driver::GameDriver game;
  std::vector<double> whole, own;
};

/// Pictures of a crowded match at set moments, the same on every run, for comparing two builds.
void Photograph(std::uint64_t seed, const std::filesystem::path& folder) {
  WatchedMatch crowded(seed, true);
  // The match and the tree's growth take the same seed, so both repeat from run to run.
  Random dice(seed);
  driver::GrowAtRandom(*Hub().gameController->tree, 250, dice);
  for (const int moment : {1, 2, 3}) {
    // Each call plays one more second, so the pictures show the match one, two and three seconds
    // after the pieces were added.
    crowded.Play("growing", "careful", 1);
    crowded.Save(folder / fmt::format("crowded-{}.png", moment));
  }
}

void Measure(std::uint64_t seed, double seconds, bool onlyCrowded) {
  // Has to be set before a WatchedMatch opens its window. The last argument replaces a value the
  // user has set.
  setenv("SDL_RENDER_VSYNC", "0", 1);  // Waiting for the display is no work.
  if (onlyCrowded) {
    // For a profiler: only the crowded frames are counted.
    WatchedMatch crowded(seed);
    Random dice(seed);
    driver::GrowAtRandom(*Hub().gameController->tree, 250, dice);
    crowded.Play("while 250 pieces grow at once", "careful", 3);
    // To leave out all that came before, callgrind must be run with --instr-atstart=no. Outside
    // valgrind these macros do nothing.
    CALLGRIND_START_INSTRUMENTATION;
    crowded.Play("with 250 pieces", "careful", seconds / 3);
    CALLGRIND_STOP_INSTRUMENTATION;
    return;
  }
  std::vector<double> starts(5);
  std::ranges::generate(starts, FirstPicture);
  fmt::print("first picture: median {:.0f} ms, worst {:.0f} ms\n", Quantile(starts, 0.5),
             Quantile(starts, 1));

  // This match is a temporary and is gone at the end of the statement, before the crowded one is
  // built. Both are reached through the same Hub().
  WatchedMatch(seed).Play("a match from its start", "careful", seconds);

  WatchedMatch crowded(seed);
  Random dice(seed);
  driver::GrowAtRandom(*Hub().gameController->tree, 250, dice);
  crowded.Play("while 250 pieces grow at once", "careful", 3);
  crowded.Play("with 250 pieces", "careful", seconds / 3);

  // On Linux ru_maxrss is in KiB. RUSAGE_SELF leaves out child processes, so the games started by
  // FirstPicture() don't count.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("memory at its peak: {} MB\n", usage.ru_maxrss / 1024);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
  std::uint64_t seed = 1;
  double seconds = 180;
  bool onlyCrowded = false;
  std::filesystem::path pictures;
  CLI::App app("Measures the start, the frames and the memory of a match.");
  app.add_option("--seed", seed);
  app.add_option("--seconds", seconds, "Game time to play")->check(CLI::Range(3, 3600));
  app.add_flag("--only-crowded", onlyCrowded, "Only the match with 250 pieces, for a profiler");
  app.add_option("--pictures", pictures, "Saves pictures of a crowded match here instead of measuring")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);
  // Pictures take precedence: --seconds and --only-crowded then have no effect.
  if (!pictures.empty()) {
    setenv("SDL_RENDER_VSYNC", "0", 1);
    bench::Photograph(seed, pictures);
  } else {
    bench::Measure(seed, seconds, onlyCrowded);
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "commonwood-frame-bench: %s\n", error.what());
  return 1;
}
