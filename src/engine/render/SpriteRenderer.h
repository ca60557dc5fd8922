#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Video.h"
#include "engine/render/Visual.h"

namespace engine {

/// A picture in the world, upright, with the drawing's (0, 0) at the object's origin.
class SpriteRenderer : public Visual {
 public:
  /// A cross-section of a bent sprite: where the picture's top and bottom edge lie at `u` of its width.
  struct Rib {
    Vec2 left{0}, right{0};
    float u = 0;
  };

  SpriteRenderer() = default;
  explicit SpriteRenderer(Picture picture, SortingLayer layer = {}, int orderInLayer = 0);

  Picture picture;
  Color color = kWhite;
  Blend blend = Blend::Normal;
  /// Units of the drawing to one unit of the object.
  float pixelsPerUnit = 100;
  /// With two or more ribs, the picture is bent along them.
  std::vector<Rib> strip;

  void Draw(Painter& painter, const Placement& place) override;
  Rect Bounds() const override;

 private:
  void DrawStrip(Painter& painter, const Affine& toScreen, Color tint) const;
};

}  // namespace engine
