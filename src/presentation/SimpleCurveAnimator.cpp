/*
 * Runs one tween at a time: a new run stops the one before, and the time left in journey sets
 * where it begins.
 */
#include "presentation/SimpleCurveAnimator.h"

namespace commonwood {

void SimpleCurveAnimator::Begin(Routine run) {
  active = true;
  StopAllRoutines();
  StartRoutine(std::move(run));
}

Routine SimpleCurveAnimator::Tween(bool reverse, std::function<void(Vec3)> write) {
  const Vec3 from = reverse ? org : Read(), to = reverse ? Read() : target;
  const float prev = std::exchange(journey, 0.F);
  while (reverse ? prev - journey > 0 : prev + journey < time) {
    journey += Time().delta;
    const float progress = reverse ? prev - journey : prev + journey;
    write(from + (to - from) * curve(Clamp01(progress / time)));
    co_await NextFrame();
  }
  // Rests at the full time after a forward run, so repeating that run moves nothing.
  journey = reverse ? 0 : time;
  active = !reverse;
}

}  // namespace commonwood
