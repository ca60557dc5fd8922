#pragma once

#include "Prelude.h"
#include "engine/animation/Curve.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace commonwood {

/// A segment of the drag arrow. It rises into the arc, fades near the head and ends once it has passed it.
class FollowArrow : public Component {
 public:
  Link<SpriteRenderer> mesh;
  /// The shape of the arc and of the fade.
  Curve curve = ease::Linear;

  float speed = 0, fadeDistance = 1, height = 0;
  /// The arrow's head and its start.
  Link<Object> target, origen;

  void Init(Object& head, float flowSpeed, float fadeLength, float arcHeight, Object& arrow);
  void Init(Object& head, float flowSpeed, float fadeLength, float arcHeight, Object& arrow, Vec3 position);

  void Update() override;
  void LateUpdate() override;

 private:
  float DistanceTo(const Object& end) const;
};

}  // namespace commonwood
