#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// A rounded rectangle with an optional border and soft shadow.
class Panel : public Graphic {
 public:
  explicit Panel(Color fill = kWhite, float radius = 0) : radius(radius) { color = fill; }

  /// At most half the shorter side counts, so a large one gives a pill or a disc.
  float radius;
  bool roundTop = true, roundBottom = true;
  /// The fill shades to this at the bottom.
  std::optional<Color> bottomColor;
  float border = 0;
  Color borderColor = kBlack;
  /// How far the shadow is smeared; none at 0.
  float shadow = 0;
  Vec2 shadowOffset{0, 3};
  Color shadowColor{0, 0, 0, 0.3F};

  void Draw(Painter& painter, const Placement& place) override;
};

}  // namespace engine
