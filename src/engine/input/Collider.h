#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Visual.h"

namespace engine {

class SpriteRenderer;

/// An invisible area of a world object that takes the pointer. Colliders are ranked as if they were
/// drawn (camera, sorting layer, order); between equals the nearer centre wins.
class Collider : public Visual {
 public:
  /// A box, whose corners `radius` rounds.
  Vec2 size{1}, offset{0};
  float radius = 0;
  /// When set, the area is that sprite's opaque part instead.
  Link<SpriteRenderer> outline;
  /// Hears the pointer enter and leave whatever lies in front, and takes nothing away from others.
  bool sensor = false;

  Collider& Box(Vec2 boxSize, Vec2 centre = {0, 0});
  Collider& Circle(float circleRadius, Vec2 centre = {0, 0});

  bool Catches() const override { return true; }
  bool Contains(Vec2 local) const override;
  Rect Bounds() const override;
};

}  // namespace engine
