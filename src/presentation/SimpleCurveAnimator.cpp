#include "presentation/SimpleCurveAnimator.h"

namespace commonwood {

void SimpleCurveAnimator::Run(bool reverse) {
  active = true;
  StopAllRoutines();
  StartRoutine(reverse ? DoAnimation(org, Read(), true) : DoAnimation(Read(), target, false));
}

Routine SimpleCurveAnimator::DoAnimation(Vec3 from, Vec3 to, bool reverse) {
  const float prev = std::exchange(journey, 0.F);
  while (reverse ? prev - journey > 0 : prev + journey < time) {
    journey += Time().delta;
    const float progress = reverse ? prev - journey : prev + journey;
    Write(from + (to - from) * curve(Clamp01(progress / time)));
    co_await NextFrame();
  }
  journey = reverse ? 0 : time;
  active = !reverse;
}

}  // namespace commonwood
