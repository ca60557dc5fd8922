#pragma once

#include "engine/input/GestureState.h"

namespace engine {

/// Two fingers that spread or close. A turn of the wheel is a pinch that lasts one frame.
class PinchRecognizer {
 public:
  GestureState state = GestureState::None;
  /// The share by which the gap between the fingers has grown in this frame.
  float deltaScale = 0;

  /// Reads this frame's input.
  void Recognize();

 private:
  float lastGap = 0;
};

}  // namespace engine
