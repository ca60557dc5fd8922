/*
 * Draws a picture in its element, whole or as a clockwise pie, and decides which points of it
 * catch the pointer; both go by PictureArea.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace engine {

Rect Image::PictureArea() const {
  if (!preserveAspect || !picture) return Bounds();
  // The smaller ratio fits all of the picture: 100 by 50 in a 200 by 200 element gives min(2, 4) =
  // 2, so 200 by 100.
  const Vec2 room = Bounds().Size() / picture.Size();
  return Rect::Around({0, 0}, picture.Size() * std::min(room.x, room.y));
}

bool Image::Contains(Vec2 local) const {
  if (!Bounds().Contains(local)) return false;
  const Rect area = PictureArea();
  // At a threshold of 0 the whole element counts, with the margins beside the picture.
  return alphaHitThreshold <= 0 || picture.AlphaAt((local - area.min) / area.Size()) >= alphaHitThreshold;
}

void Image::Draw(Painter& painter, const Placement& place) {
  const Rect area = PictureArea();
  const Color tint = color.WithAlpha(color.a * place.opacity);
  if (fillAmount >= 1) return painter.DrawPicture(picture, place.toScreen, area, tint);

  // A fan of eighths, each reaching from the centre to the picture's edge.
  constexpr float kEighth = 0.125F;
  const auto vertex = [&](Vec2 uv) { return Vertex{place.toScreen(area.min + uv * area.Size()), uv, tint}; };
  const auto edge = [&](float turn) {
    const Vec2 direction(std::sin(2 * kPi * turn), -std::cos(2 * kPi * turn));
    // Dividing by the larger component pushes the point out to the square's edge: a turn of 0.125
    // lands on the top right corner. Corners fall on eighths, so no triangle cuts one off.
    return vertex(kCentre + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
  };
  std::vector<Vertex> fan;
  for (int i = 0; static_cast<float>(i) * kEighth < fillAmount; ++i) {
    const float turn = static_cast<float>(i) * kEighth;
    fan.insert(fan.end(), {vertex(kCentre), edge(turn), edge(std::min(turn + kEighth, fillAmount))});
  }
  painter.DrawMesh(picture, area.Size() * place.toScreen.Scale(), fan);
}

}  // namespace engine
