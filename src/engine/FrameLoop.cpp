#include "engine/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/Window.h"

namespace engine {
namespace {

using RealClock = std::chrono::steady_clock;

/// After a hitch, such as loading a scene, things carry on rather than jump.
constexpr float kLongestFrame = 0.1F;

}  // namespace

void RunFrames(Engine& engine, const Window& window) {
  RealClock::time_point last = RealClock::now(), due = last;
  while (!engine.IsQuitting()) {
    const RealClock::time_point now = RealClock::now();
    engine.Frame(
        std::min(std::chrono::duration<float>(now - std::exchange(last, now)).count(), kLongestFrame));

    const int rate = std::clamp(engine.targetFrameRate, 1, window.RefreshRate());
    due = std::max(due + RealClock::duration(std::chrono::seconds(1)) / rate, now);
    std::this_thread::sleep_until(due);
  }
}

}  // namespace engine
