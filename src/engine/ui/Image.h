#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A picture in the interface, multiplied by `color`.
class Image : public Graphic {
 public:
  explicit Image(Picture picture = {}) : picture(std::move(picture)) {}

  Picture picture;
  bool preserveAspect = true;
  /// The share that is drawn, clockwise from the top.
  float fillAmount = 1;
  /// Points of the picture that are more transparent than this let the pointer through.
  float alphaHitThreshold = 0;

  void Draw(Painter& painter, const Placement& place) override;
  bool Contains(Vec2 local) const override;

 private:
  Rect PictureArea() const;
};

}  // namespace engine
