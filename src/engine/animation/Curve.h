#pragma once

#include <cmath>
#include <functional>

#include "engine/core/Math.h"

namespace engine {

/// The shape of a motion: maps progress, which is limited to 0..1, to a factor.
using Curve = std::function<float(float)>;

namespace ease {

inline float Linear(float t) { return Clamp01(t); }
inline float In(float t) { return Linear(t) * Linear(t) * Linear(t); }
inline float Out(float t) { return 1 - In(1 - t); }
inline float InOut(float t) { return glm::smoothstep(0.F, 1.F, t); }

/// Overshoots a little and settles.
inline float OutBack(float t) {
  constexpr float kOvershoot = 1.7F;
  const float left = Linear(t) - 1;
  return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

/// Up to 1 in the middle and back to 0.
inline float Pulse(float t) { return 0.5F - 0.5F * std::cos(2 * kPi * Linear(t)); }

}  // namespace ease

/// The share of the remaining way to cover in `seconds`, for a glide that looks the same at any frame rate.
inline float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace engine
