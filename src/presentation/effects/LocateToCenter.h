#pragma once

#include "Prelude.h"

namespace commonwood {

/// The world point under the middle of the screen, at the object's own depth.
Vec3 ScreenCentreFor(const Object& object);

/// Keeps its object in the middle of the screen.
class LocateToCenter : public Component {
 public:
  /// For an object in the world: keeps it upright, and this far above the middle.
  bool defaultRotation = false;
  float offsetY = 0;

  void Awake() override { Update(); }
  void Update() override;
};

}  // namespace commonwood
