#pragma once

namespace commonwood {

/// Gap between neighbours when `count` cards share `width` but lie at most `widest` apart.
float CardSpacing(int count, float width, float widest);

/// Distance of card `index` from the middle of its row. The first card is leftmost.
float FanOffset(int index, int count, float spacing);

/// Anticlockwise turn of card `index`, in degrees. An even fan has no upright card.
float FanAngle(int index, int count, float maxAngle);

}  // namespace commonwood
