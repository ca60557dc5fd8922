/*
 * Draws a button's picture at a scale and opacity eased towards the pointer's state. The two eased
 * values last from one draw to the next, advance in Draw alone and start again from zero when the
 * sprite is enabled.
 */
#include "board/tree/ButtonSprite.h"

#include "engine/animation/Curve.h"
#include "match/MainController.h"
#include "presentation/InputController.h"

namespace commonwood {

void ButtonSprite::OnEnable() {
  SpriteRenderer::OnEnable();
  attention = readiness = 0;
  drawnAt = Time().now;
}

void ButtonSprite::Draw(Painter& painter, const Placement& place) {
  const bool ready = !isSlot || Hub().inputController->GetPHSelection();
  // The step covers the whole gap since the last draw, so a slot that went undrawn catches up at
  // once.
  const auto undrawn = static_cast<float>(Time().now - std::exchange(drawnAt, Time().now));
  readiness = isSlot ? Lerp(readiness, ready ? 1.F : 0.F, Approach(10, undrawn)) : 1;
  const bool hovered = ready && button && button->IsHovered();
  const float wanted = !hovered ? 0 : button->IsPressed() ? 0.5F : 1;
  attention = Lerp(attention, wanted, Approach(22, Time().unscaledDelta));

  // The throb runs over the crown as a wave.
  const auto wave =
      static_cast<float>(std::sin(4 * Time().now - 7 * place.toScreen.origin.x / ScreenSize().x));
  // At full readiness the scale swings between 1 - throb and 1 + throb while unattended, and
  // settles at 1 + swell, 1.35 by default, under the pointer.
  const float scale = Lerp(previewScale, 1 + Lerp(throb * wave, swell, attention), readiness);

  Placement lively = place;
  lively.toScreen.xAxis *= scale;
  lively.toScreen.yAxis *= scale;
  lively.opacity *= Lerp(restOpacity, 1.F, attention) * Lerp(0.6F, 1.F, readiness);
  SpriteRenderer::Draw(painter, lively);
}

}  // namespace commonwood
