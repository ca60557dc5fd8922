/*
 * Draws a picture in the world, either flat or, with two or more ribs, as a mesh bent along them.
 * Drawings count y downwards and the world upwards, so Draw negates the y axis, and Bounds swaps
 * top and bottom as well.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace engine {

SpriteRenderer::SpriteRenderer(Picture picture, SortingLayer layer, int orderInLayer)
    : picture(std::move(picture)) {
  sortingLayer = layer;
  order = orderInLayer;
}

Rect SpriteRenderer::Bounds() const {
  const Rect drawn = picture.Bounds();
  // At 100 pixels per unit, a drawing from (-50, -100) to (50, 20) covers (-0.5, -0.2) to (0.5,
  // 1).
  return {Vec2(drawn.min.x, -drawn.max.y) / pixelsPerUnit, Vec2(drawn.max.x, -drawn.min.y) / pixelsPerUnit};
}

void SpriteRenderer::Draw(Painter& painter, const Placement& place) {
  const Color tint = color.WithAlpha(color.a * place.opacity);
  const Affine& to = place.toScreen;
  if (strip.size() >= 2) return DrawStrip(painter, to, tint);

  const Affine upright{to.xAxis / pixelsPerUnit, -to.yAxis / pixelsPerUnit, to.origin};
  painter.DrawPicture(picture, upright, picture.Bounds(), tint, blend);
}

void SpriteRenderer::DrawStrip(Painter& painter, const Affine& toScreen, Color tint) const {
  const auto edges = [&](const Rib& rib) {
    return std::pair(Vertex{toScreen(rib.left), {rib.u, 0}, tint},
                     Vertex{toScreen(rib.right), {rib.u, 1}, tint});
  };
  // Two triangles fill each gap between ribs: three ribs make 12 vertices.
  std::vector<Vertex> triangles(6 * (strip.size() - 1));
  // The mean width: rasterised for its widest part, a tapering strip would be jagged at its thin end.
  Vec2 pixels(0);
  auto [a, b] = edges(strip.front());
  for (std::size_t i = 1; i < strip.size(); ++i) {
    const auto [c, d] = edges(strip[i]);
    std::ranges::copy(std::array{a, b, c, c, b, d}, &triangles[6 * (i - 1)]);
    // Half the distance between the sums is the distance between the ribs' midpoints, so this adds
    // up the length of the centre line.
    pixels.x += glm::distance(a.position + b.position, c.position + d.position) / 2;
    pixels.y += glm::distance(c.position, d.position) / static_cast<float>(strip.size() - 1);
    a = c;
    b = d;
  }
  painter.DrawMesh(picture, pixels, triangles, blend);
}

}  // namespace engine
