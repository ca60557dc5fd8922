#include "presentation/Overview.h"

#include "engine/ui/Canvas.h"

namespace commonwood {

Rect Overview() {
  const Vec2 size = ScreenSize() / (Canvas::Scale() * kCanvasUnitsPerWorldUnit);
  return {{-size.x / 2, kOverviewBottom}, {size.x / 2, kOverviewBottom + size.y}};
}

}  // namespace commonwood
