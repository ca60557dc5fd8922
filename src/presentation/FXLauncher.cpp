/*
 * Runs the steps one after another in a routine, each holding up the next for its timeToGo, and
 * reports back through the completion.
 */
#include "presentation/FXLauncher.h"

#include "engine/animation/Animator.h"

namespace commonwood {

void FXLauncher::PlayEffect(Action completion) { StartRoutine(PlayEffectCoroutine(std::move(completion))); }

Routine FXLauncher::PlayEffectCoroutine(Action completion) {
  for (const FXNode& step : FXs) {
    SetActive(step.particles, true);
    if (step.anim && !step.animId.empty()) step.anim->SetTrigger(step.animId);
    co_await Seconds(step.timeToGo);
    // Called before the step's particles are hidden. If no step is marked it is never called, and
    // if two are it is called twice.
    if (step.effect && completion) completion();
    if (step.dissableOnEnd) SetActive(step.particles, false);
  }
}

void FXLauncher::DismissEffect() {
  for (const FXNode& step : FXs) SetActive(step.particles, false);
}

void PlayOrComplete(const Link<FXLauncher>& launcher, Action completion) {
  if (launcher && launcher->IsLive()) {
    launcher->PlayEffect(std::move(completion));
  } else if (completion) {
    completion();
  }
}

}  // namespace commonwood
