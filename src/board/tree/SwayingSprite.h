#pragma once

#include "Prelude.h"
#include "engine/render/SpriteRenderer.h"

namespace commonwood {

/// A sprite that rocks about its pivot in the breeze. It does so only as it is drawn, so a tree full of them
/// costs nothing between pictures.
class SwayingSprite : public SpriteRenderer {
 public:
  using SpriteRenderer::SpriteRenderer;

  float degrees = 5;

  void Draw(Painter& painter, const Placement& place) override;

 private:
  float phase = Whim().Float(0, 2 * kPi);
};

}  // namespace commonwood
