#pragma once

#include "Prelude.h"

namespace commonwood {

/// Gap between neighbours when `count` cards share `width` but lie at most `widest` apart.
float CardSpacing(int count, float width, float widest);

/// Distance of card `index` from the middle of its row. The first card is leftmost.
float FanOffset(int index, int count, float spacing);

/// Anticlockwise turn of card `index`, in degrees. An even fan has no upright card.
float FanAngle(int index, int count, float maxAngle);

/// Puts `card` upright in the middle of its row, then turns it about `pivot`, a point of the world.
void TurnInFan(Object& card, Vec3 pivot, float degrees);

}  // namespace commonwood
