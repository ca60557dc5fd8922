#include "engine/input/PinchRecognizer.h"

#include <cmath>

#include "engine/input/InputState.h"

namespace engine {

namespace {

/// Generous, since a touchpad reports small fractions of a notch. A notch back undoes a notch on.
constexpr float kScalePerNotch = 1.6F;

}  // namespace

void PinchRecognizer::Recognize() {
  const std::vector<Touch>& touches = Input().Touches();
  const float gap = touches.size() == 2 ? glm::distance(touches[0].position, touches[1].position) : 0;
  if (gap > 0) {
    state = lastGap > 0 ? GestureState::Continuing : GestureState::Began;
    deltaScale = lastGap > 0 ? gap / lastGap - 1 : 0;
  } else {
    deltaScale = std::pow(kScalePerNotch, Input().Wheel()) - 1;
    state = deltaScale != 0 ? GestureState::Continuing : GestureState::None;
  }
  lastGap = gap;
}

}  // namespace engine
