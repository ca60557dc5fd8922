/*
 * Builds the root elements of interface trees and works out the scale that screen canvases share.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"

namespace engine {

float Canvas::Scale() {
  // The smaller ratio keeps both sides at kLeastSize or more: 1920 by 1440 pixels give min(1.5, 2)
  // = 1.5, so 1280 by 960 units.
  const Vec2 room = ScreenSize() / kLeastSize;
  return std::min(room.x, room.y);
}

Object& AddScreenCanvas(Object& parent, std::string name, int order) {
  Object& root = parent.AddElement(std::move(name), Stretched());
  root.Add<Canvas>().order = order;
  return root;
}

Object& AddWorldCanvas(Object& parent, std::string name, Vec2 size, float unitsPerWorldUnit,
                       SortingLayer layer, int order) {
  Object& root = parent.AddElement(std::move(name), {.size = size, .actual = size});
  // Flips y, which runs down in the interface and up in the world.
  root.localScale = Vec3(1, -1, 1) / unitsPerWorldUnit;
  auto& canvas = root.Add<Canvas>();
  canvas.inWorld = true;
  canvas.sortingLayer = layer;
  canvas.order = order;
  return root;
}

}  // namespace engine
