#pragma once

#include "Prelude.h"

namespace commonwood {

/// The overview shows the plane z = 0 at a fixed scale to the interface, with the ground at the bottom of
/// the window: a taller window adds sky, a wider one adds sides.
inline constexpr float kCanvasUnitsPerWorldUnit = 36;
inline constexpr float kOverviewBottom = -3.56F;
inline constexpr float kOverviewDistance = 30.8F;

/// The part of that plane that the overview shows in the window as it is now (y upwards).
Rect Overview();
/// Where a camera stands to see it.
inline Vec3 OverviewPosition() { return {Overview().Centre(), -kOverviewDistance}; }

}  // namespace commonwood
