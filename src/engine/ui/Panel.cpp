/*
 * Draws up to three boxes, each over the last: shadow, fill and border, all with the same corners
 * and faded by the same opacity.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Painter.h"

namespace engine {

void Panel::Draw(Painter& painter, const Placement& place) {
  const Rect area = Bounds();
  const auto paint = [&](BoxShape shape, const Rect& where, Color top, Color bottom) {
    shape.radius = radius;
    shape.roundTop = roundTop;
    shape.roundBottom = roundBottom;
    const Color fade = kWhite.WithAlpha(place.opacity);
    painter.DrawBox(shape, place.toScreen, where, top * fade, bottom * fade);
  };

  if (shadow > 0) {
    // Hollow only when `color` is opaque at this opacity, as a translucent fill would show the
    // missing middle.
    const bool covered = color.a * place.opacity >= 1;
    paint({.blur = shadow, .hollow = covered}, {area.min + shadowOffset, area.max + shadowOffset},
          shadowColor, shadowColor);
  }
  paint({}, area, color, bottomColor.value_or(color));
  if (border > 0) paint({.border = border}, area, borderColor, borderColor);
}

}  // namespace engine
