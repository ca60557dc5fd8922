#pragma once

#include "Prelude.h"

namespace commonwood {

/// On a camera: keeps its horizontal field of view whatever the screen's shape.
class CameraResolution : public Component {
 public:
  float fixedHorizontalFOV = 60;

  void Awake() override { Apply(); }
  void Start() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
};

}  // namespace commonwood
