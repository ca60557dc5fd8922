/*
 * Sends the selected hand cards to the middle of the screen and shrinks them when enabled, then
 * hides them when disabled. Each handler asks the game for the selection anew.
 */
#include "presentation/effects/HandFX.h"

#include "board/cards/CardGR.h"
#include "engine/animation/Animator.h"
#include "match/MainController.h"
#include "presentation/SimpleCurveAnimatorPosition.h"
#include "presentation/SimpleCurveAnimatorScale.h"
#include "presentation/effects/LocateToCenter.h"
#include "rules/Game.h"

namespace commonwood {

void HandFX::OnEnable() {
  for (const Link<CardGR>& graphic : Hub().gameController->GetHandGRSelecteds()) {
    Object& card = graphic->Self();
    graphic->toTarget = false;
    if (auto* animator = card.Get<Animator>()) animator->SetTrigger(toMiddleAnimationId);
    if (auto* flight = card.Get<SimpleCurveAnimatorPosition>()) {
      // Set before the run begins, as the tween reads its target once at the start. Each card has
      // its own depth and so its own centre.
      flight->target = ScreenCentreFor(card);
      flight->startPositionAnimation(false);
    }
    if (auto* shrinking = card.Get<SimpleCurveAnimatorScale>()) {
      shrinking->target = Vec3(0);
      shrinking->startScaleAnimation(false);
    }
  }
}

void HandFX::OnDisable() {
  if (Self().IsDying() || !Hub().gameController) return;
  for (const Link<CardGR>& graphic : Hub().gameController->GetHandGRSelecteds())
    graphic->Self().SetActive(false);
}

}  // namespace commonwood
