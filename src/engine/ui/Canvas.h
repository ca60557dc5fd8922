#pragma once

#include "engine/render/Visual.h"

namespace engine {

/// The root of a tree of interface elements.
class Canvas : public Component {
 public:
  /// A screen canvas covers the window, scaled so that it is at least this many units large.
  static constexpr Vec2 kLeastSize{1280, 720};

  bool inWorld = false;
  /// Screen canvases lie above the world in rising order. One in the world sorts like a sprite.
  SortingLayer sortingLayer;
  int order = 0;

  /// Pixels to a unit of a screen canvas.
  static float Scale();
};

Object& AddScreenCanvas(Object& parent, std::string name, int order);
/// An interface that stands in the world, `size` large and centred on its object, with `unitsPerWorldUnit`
/// of its own units to one of the parent's.
Object& AddWorldCanvas(Object& parent, std::string name, Vec2 size, float unitsPerWorldUnit,
                       SortingLayer layer, int order = 0);

}  // namespace engine
