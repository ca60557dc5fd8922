#pragma once

#include "presentation/Overview.h"

namespace commonwood {

/// On a camera with a CameraResolution: gives it the overview's lens for the window's shape.
class OverviewFit : public Component {
 public:
  /// Holds the camera in the overview's place too.
  bool holdsStill = true;
  Framing framing = Framing::kInterface;

  void Awake() override;
  void Update() override;
};

}  // namespace commonwood
