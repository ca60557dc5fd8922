#pragma once

#include "Prelude.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"

namespace commonwood {

/// The face of a button on the tree: it throbs while it waits, and swells under the pointer. A crown can show
/// hundreds, so they move only as they are drawn.
class ButtonSprite : public SpriteRenderer {
 public:
  using SpriteRenderer::SpriteRenderer;

  Link<Button> button;
  float throb = 0;
  float swell = 0.35F;
  float restOpacity = 1;
  /// A slot is only a preview, small and faint, until a click on it would place a piece.
  bool isSlot = false;
  float previewScale = 0.75F;

  void OnEnable() override;
  void Draw(Painter& painter, const Placement& place) override;

 private:
  float attention = 0, readiness = 0;
  double drawnAt = 0;
};

}  // namespace commonwood
