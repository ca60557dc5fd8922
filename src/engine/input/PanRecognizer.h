#pragma once

#include "engine/core/Math.h"
#include "engine/input/GestureState.h"

namespace engine {

/// A drag of one finger or of the mouse, unless the interface or something draggable has taken the press.
/// It begins only once the press can no longer be a click.
class PanRecognizer {
 public:
  GestureState state = GestureState::None;
  Vec2 touchPoint{0};

  /// Reads this frame's input.
  void Recognize();
};

}  // namespace engine
