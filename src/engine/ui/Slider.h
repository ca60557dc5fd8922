#pragma once

#include "engine/core/Object.h"
#include "engine/input/Listeners.h"

namespace engine {

/// A value from 0 to `maxValue`, set by pressing or dragging along the element.
class Slider : public Component, public PointerListener, public DragListener {
 public:
  float value = 0, maxValue = 1;
  bool wholeNumbers = false;
  /// Told of the player's changes, not of writes to `value`.
  std::function<void(float)> onValueChanged;
  /// The element that the values span, and its children that show the value.
  Link<Object> track, fill, handle;

  void LateUpdate() override;
  void OnPointerDown(Vec2 point) override { SlideTo(point); }
  void OnDrag(Vec2 point, Vec2 /*moved*/) override { SlideTo(point); }

 private:
  void SlideTo(Vec2 point);
};

}  // namespace engine
