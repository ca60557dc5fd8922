#include "presentation/Backdrop.h"

#include "presentation/Overview.h"

namespace commonwood {

namespace {

/// How far the pictures reach to the side and up, which is enough for windows from 4:3 to 21:9.
constexpr Vec2 kDrawnReach{23.9F, 23.3F};

}  // namespace

void Backdrop::Update() {
  const Vec2 stretch = glm::max(Overview(framing).max / kDrawnReach, Vec2(1));
  const float remoteness = 1 + depth / kOverviewDistance;
  Self().localPosition = OverviewPosition(framing) * (1 - remoteness);
  Self().localScale = Vec3(stretch.x * remoteness, (reachesTop ? stretch.y : 1) * remoteness, 1);
}

}  // namespace commonwood
