#pragma once

#include "Prelude.h"

namespace commonwood {

/// Scales an element of the interface by how the screen's shape differs from the one it was laid out for.
class GUIScaler : public Component {
 public:
  enum class Ratio { r16_9, r4_3, r38_19 };
  enum class ScaleConstraint { Height, Width };

  Ratio standard = Ratio::r16_9;
  bool reverse = false;
  ScaleConstraint constraint = ScaleConstraint::Height;

  static float GetRatio(Ratio ratio);
  void UpdatePosition();

  void Start() override { UpdatePosition(); }
  void Update() override { UpdatePosition(); }
};

}  // namespace commonwood
