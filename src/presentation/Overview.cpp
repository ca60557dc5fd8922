#include "presentation/Overview.h"

#include "engine/ui/Canvas.h"

namespace commonwood {

namespace {

/// The least of the plane that the board's overview shows: the widest crown with a figure on either side,
/// and the height from the ground to above the crown that 16:9 shows.
constexpr Vec2 kBoardStage{31.5F, 20};

}  // namespace

float OverviewScale(Framing framing) {
  if (framing == Framing::kInterface) return kCanvasUnitsPerWorldUnit;
  const Vec2 fits = ScreenSize() / Canvas::Scale() / kBoardStage;
  return std::max(kCanvasUnitsPerWorldUnit, std::min(fits.x, fits.y));
}

Rect Overview(Framing framing) {
  const Vec2 size = ScreenSize() / (Canvas::Scale() * OverviewScale(framing));
  return {{-size.x / 2, kOverviewBottom}, {size.x / 2, kOverviewBottom + size.y}};
}

}  // namespace commonwood
