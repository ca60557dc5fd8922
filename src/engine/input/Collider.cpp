/*
 * Tests whether a local point lies in a box with rounded corners or on an opaque pixel of the
 * outline sprite.
 */
#include "engine/input/Collider.h"

#include "engine/render/SpriteRenderer.h"

namespace engine {

Collider& Collider::Box(Vec2 boxSize, Vec2 centre) {
  size = boxSize;
  offset = centre;
  return *this;
}

Collider& Collider::Circle(float circleRadius, Vec2 centre) {
  radius = circleRadius;
  // A box with sides of twice the radius, rounded by that radius, is a circle.
  return Box(Vec2(2 * circleRadius), centre);
}

Rect Collider::Bounds() const { return outline ? outline->Bounds() : Rect::Around(offset, size); }

bool Collider::Contains(Vec2 local) const {
  const Rect bounds = Bounds();
  if (!bounds.Contains(local)) return false;
  // Measures from the box shrunk by `radius`. With size 4 by 2 and radius 1, the corner (2, 1)
  // gives (1, 1), whose length 1.41 exceeds 1, so it lies outside.
  if (!outline) return glm::length(glm::max(glm::abs(local - offset) - size / 2.F + radius, 0.F)) <= radius;

  const Vec2 fraction = (local - bounds.min) / bounds.Size();
  return outline->picture.AlphaAt({fraction.x, 1 - fraction.y}) > 0;
}

}  // namespace engine
