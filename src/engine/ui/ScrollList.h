#pragma once

#include "engine/core/Object.h"
#include "engine/input/Listeners.h"

namespace engine {

/// Slides a content element that is taller than its own, by wheel or drag.
class ScrollList : public Component, public DragListener, public WheelListener {
 public:
  /// Both anchored to the top. The thumb shows which part is in view, when not all is.
  Link<Object> content, thumb;

  void OnEnable() override { offset = shownOffset = 0; }
  void LateUpdate() override;
  void OnDrag(Vec2 point, Vec2 moved) override;
  void OnWheel(float notches) override;

 private:
  float offset = 0, shownOffset = 0;
};

}  // namespace engine
