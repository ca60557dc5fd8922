#include "engine/input/PinchRecognizer.h"

#include "engine/input/InputState.h"

namespace engine {

namespace {

/// Generous, since a touchpad reports small fractions of a notch.
constexpr float kScalePerNotch = 0.5F;

}  // namespace

void PinchRecognizer::Recognize() {
  const std::vector<Touch>& touches = Input().Touches();
  const float gap = touches.size() == 2 ? glm::distance(touches[0].position, touches[1].position) : 0;
  if (gap > 0) {
    state = lastGap > 0 ? GestureState::Continuing : GestureState::Began;
    deltaScale = lastGap > 0 ? gap / lastGap - 1 : 0;
  } else {
    deltaScale = Input().Wheel() * kScalePerNotch;
    state = deltaScale != 0 ? GestureState::Continuing : GestureState::None;
  }
  lastGap = gap;
}

}  // namespace engine
