/*
 * Reads a pan from the pointer's drag: the first call that finds one gives Began and later calls
 * Continuing, while a second finger ends it and its lifting can begin it afresh.
 */
#include "engine/input/PanRecognizer.h"

#include "engine/input/InputState.h"

namespace engine {

void PanRecognizer::Recognize() {
  const InputState& input = Input();
  if (!input.PointerDragging() || input.PressIsTaken() || input.Touches().size() > 1) {
    state = GestureState::None;
    return;
  }
  state = state == GestureState::None ? GestureState::Began : GestureState::Continuing;
  touchPoint = input.Pointer();
}

}  // namespace engine
