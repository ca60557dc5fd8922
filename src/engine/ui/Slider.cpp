/*
 * Turns the pointer's place along the track into a value, and the value into the anchors of fill
 * and handle each frame, so outside writes show too.
 */
#include "engine/ui/Slider.h"

#include "engine/render/Composition.h"

namespace engine {

void Slider::SlideTo(Vec2 point) {
  const Rect span = ScreenRectOf(*track);
  const float exact = Clamp01((point.x - span.min.x) / span.Size().x) * maxValue;
  const float chosen = wholeNumbers ? std::round(exact) : exact;
  // Stores the value before telling it, and stays silent while a drag yields the same one.
  if (std::exchange(value, chosen) != chosen && onValueChanged) onValueChanged(value);
}

void Slider::LateUpdate() {
  const float share = Clamp01(value / maxValue);
  fill->rect->anchorMax.x = share;
  handle->rect->anchorMin.x = handle->rect->anchorMax.x = share;
}

}  // namespace engine
