#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// Points of a rectangle, as fractions of it. In the interface y runs downwards.
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5F, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5F}, kCentre{0.5F, 0.5F}, kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5F, 1}, kBottomRight{1, 1};

enum class Align { Start, Centre, End };

/// Lines an element's shown children up in a row or a column, in place of their anchors.
struct Flow {
  enum Axis { kRow = 0, kColumn = 1 };

  Axis axis = kColumn;
  float spacing = 0;
  Vec2 padding{0};
  Align along = Align::Centre;
  Align across = Align::Centre;
  /// The element takes the width or height of its content; its own size is then the least.
  bool fitWidth = false, fitHeight = false;
};

/// Makes an object an element of the interface. The element's origin is its centre; the object's
/// local position, rotation and scale apply on top of the layout, which suits animation.
struct RectTransform {
  /// The part of the parent that the element spans: a point, or a stretch that `size` adds to.
  Vec2 anchorMin = kCentre, anchorMax = kCentre;
  /// The point of the element that lies `position` away from the anchor.
  Vec2 pivot = kCentre;
  Vec2 position{0};
  Vec2 size{0};

  std::optional<Flow> flow;
  /// In the parent's flow: this element's share of the spare room along it,
  float grow = 0;
  /// whether it fills the room across it,
  bool fill = false;
  /// or whether it keeps to its anchors after all.
  bool floating = false;
  /// Children are cut off at the element's edges.
  bool clips = false;

  /// What the last layout gave: the centre, relative to the parent's, and the size.
  Vec2 centre{0}, actual{0};

  Rect Bounds() const { return Rect::Around({0, 0}, actual); }
};

/// An element that covers its parent, less `inset` on every side.
inline RectTransform Stretched(Vec2 inset = {0, 0}) {
  return {.anchorMin = kTopLeft, .anchorMax = kBottomRight, .size = inset * -2.F};
}

}  // namespace engine
