#pragma once

#include "Prelude.h"
#include "engine/animation/Curve.h"

namespace commonwood {

/// Keeps its object under the pointer, sinking into the picture as the pointer leaves where it started.
class FollowMouse : public Component {
 public:
  static constexpr float kNearZ = -7.37F, kFarZ = 2;

  Curve curve = ease::Linear;

  void Start() override;
  void Update() override;

 private:
  Vec2 o{0};
};

}  // namespace commonwood
