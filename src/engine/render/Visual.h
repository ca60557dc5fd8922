#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace engine {

class Painter;

/// Layers are drawn in rising rank.
struct SortingLayer {
  std::string_view name = "default";
  int rank = 0;

  constexpr bool operator==(const SortingLayer&) const = default;
};

/// Where a visual stands in this frame.
struct Placement {
  Affine toScreen;
  float opacity = 1;
  /// Nothing under a screen canvas, where world space is pixels.
  const Camera::Lens* lens = nullptr;

  /// Something else as the same camera sees it; nothing when it is behind the camera.
  std::optional<Affine> Project(const Mat4& world) const;
};

/// A flat thing in its object's xy plane that is drawn, takes the pointer, or both. Visuals are
/// ordered by camera, sorting layer, order and last their place in the tree; under a canvas only
/// that place counts.
class Visual : public Component {
 public:
  SortingLayer sortingLayer;
  int order = 0;
  /// Lifts a visual of the world in among the screen canvases, as if it were one of this order.
  std::optional<int> canvasOrder;

  virtual void Draw(Painter& /*painter*/, const Placement& /*place*/) {}
  /// Whether the pointer can hit this visual at all, and where.
  virtual bool Catches() const { return false; }
  virtual bool Contains(Vec2 local) const { return Bounds().Contains(local); }
  /// In the object's own coordinates.
  virtual Rect Bounds() const { return {}; }
  /// The size that an element offered `size` should take for this visual's sake.
  virtual Vec2 Fit(Vec2 size) { return size; }

  Visual* AsVisual() final { return this; }
};

}  // namespace engine
