#pragma once

#include "Prelude.h"

namespace commonwood {

/// On a camera with a CameraResolution: gives it the overview's lens for the window's shape.
class OverviewFit : public Component {
 public:
  /// Holds the camera in the overview's place too.
  bool holdsStill = true;

  void Awake() override;
  void Update() override;
};

}  // namespace commonwood
