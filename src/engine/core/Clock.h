#pragma once

#include <cstdint>

namespace engine {

struct Clock {
  /// Game seconds to a real second; 0 pauses the game.
  float timeScale = 1;
  /// The length of this frame in game time and in real time.
  float delta = 0, unscaledDelta = 0;
  double now = 0, unscaledNow = 0;
  std::int64_t frame = 0;

  bool Paused() const { return timeScale == 0; }

  void Advance(float seconds) {
    ++frame;
    unscaledDelta = seconds;
    delta = seconds * timeScale;
    unscaledNow += unscaledDelta;
    now += delta;
  }
};

/// The running game's clock.
Clock& Time();

}  // namespace engine
