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
  std::vector<Vertex> triangles;
  triangles.reserve(6 * strip.size());
  Vec2 pixels(0);
  for (std::size_t i = 1; i < strip.size(); ++i) {
    const Rib &from = strip[i - 1], &to = strip[i];
    const Vertex a{toScreen(from.left), {from.u, 0}, tint}, b{toScreen(from.right), {from.u, 1}, tint};
    const Vertex c{toScreen(to.left), {to.u, 0}, tint}, d{toScreen(to.right), {to.u, 1}, tint};
    triangles.insert(triangles.end(), {a, b, c, c, b, d});
    pixels.x += glm::distance(a.position + b.position, c.position + d.position) / 2;
    pixels.y = std::max(pixels.y, glm::distance(a.position, b.position));
  }
  painter.DrawMesh(picture, pixels, triangles, blend);
}

}  // namespace engine
