/*
 * Pure arithmetic for rows and fans of cards, plus the one step that applies an angle to an
 * object.
 */
#include "board/cards/FanLayout.h"

#include <algorithm>

namespace commonwood {

float CardSpacing(int count, float width, float widest) {
  // Zero or fewer cards get the widest gap, which also avoids a division by zero.
  return count > 0 ? std::min(widest, width / static_cast<float>(count)) : widest;
}

float FanOffset(int index, int count, float spacing) {
  return spacing * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

float FanAngle(int index, int count, float maxAngle) {
  const int half = count / 2;
  // Steps count down to the right. With maxAngle 40, five cards turn 16, 8, 0, -8 and -16 degrees;
  // four turn 20, 10, -10 and -20.
  const int stepsLeft = index < half ? half - index : count - 1 - half - index;
  return maxAngle / static_cast<float>(count) * static_cast<float>(stepsLeft);
}

void TurnInFan(Object& card, Vec3 pivot, float degrees) {
  card.localPosition = Vec3(0);
  card.localRotation = TurnZ(0);
  card.RotateAround(pivot, {0, 0, 1}, degrees);
}

}  // namespace commonwood
