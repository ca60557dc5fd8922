#pragma once

#include "Prelude.h"

namespace commonwood {

/// The overview shows the plane z = 0 with the ground at the bottom of the window: a wider window adds
/// sides, and a taller one sky.
inline constexpr float kCanvasUnitsPerWorldUnit = 36;
inline constexpr float kOverviewBottom = -3.56F;
inline constexpr float kOverviewDistance = 30.8F;

/// What stands on the plane keeps a fixed scale to the interface, as the cards do; the board of a match
/// grows in a window taller than 16:9, as far as the tree and the figures beside it leave room, so that
/// the crown fills the window's height as it does at 16:9 rather than leaving sky above it.
enum class Framing { kInterface, kBoard };

/// Canvas units to a unit of the plane.
float OverviewScale(Framing framing = Framing::kInterface);
/// The part of that plane that the overview shows in the window as it is now (y upwards).
Rect Overview(Framing framing = Framing::kInterface);
/// Where a camera stands to see it.
inline Vec3 OverviewPosition(Framing framing = Framing::kInterface) {
  return {Overview(framing).Centre(), -kOverviewDistance};
}

}  // namespace commonwood
