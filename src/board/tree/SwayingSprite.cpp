/*
 * Turns the sprite by a small angle taken from the clock, then lets SpriteRenderer draw it.
 */
#include "board/tree/SwayingSprite.h"

namespace commonwood {

void SwayingSprite::Draw(Painter& painter, const Placement& place) {
  const double now = Time().now;
  // The weights add up to 1, so the swing stays within `degrees` to either side.
  const auto gust =
      static_cast<float>(0.7 * std::sin(1.3 * now + phase) + 0.3 * std::sin(2.9 * now + 2 * phase));
  const float angle = glm::radians(degrees) * gust;
  const Vec2 x = place.toScreen.xAxis, y = place.toScreen.yAxis;

  Placement rocked = place;
  rocked.toScreen.xAxis = x * std::cos(angle) + y * std::sin(angle);
  rocked.toScreen.yAxis = y * std::cos(angle) - x * std::sin(angle);
  SpriteRenderer::Draw(painter, rocked);
}

}  // namespace commonwood
