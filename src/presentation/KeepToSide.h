#pragma once

#include "presentation/Overview.h"

namespace commonwood {

/// Also the sign of x on that side.
enum Side { kLeftSide = -1, kRightSide = 1 };

/// Keeps a world object at a distance from one side of the overview, as the interface's panels do.
class KeepToSide : public Component {
 public:
  KeepToSide(Side side, float distance, Framing framing = Framing::kInterface)
      : side(side), distance(distance), framing(framing) {}

  void OnEnable() override { Update(); }
  void Update() override {
    Self().localPosition.x = static_cast<float>(side) * (Overview(framing).max.x - distance);
  }

 private:
  Side side;
  float distance;
  Framing framing;
};

}  // namespace commonwood
