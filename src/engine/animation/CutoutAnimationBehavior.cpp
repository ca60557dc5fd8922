#include "engine/animation/CutoutAnimationBehavior.h"

namespace engine {

void CutoutAnimationBehavior::OnStateEnter(Animator& animator) {
  if (!skeletonAnimation) skeletonAnimation = animator.Self().GetBelow<SkeletonAnimation>();
  trackEntry = skeletonAnimation->state.SetAnimation(layer, animationClip, loop);
  if (trackEntry) trackEntry->timeScale = timeScale;
  normalizedTime = 0;
  // One left over from the last clip would end this one at once.
  animator.ResetTrigger(kTransition);
}

void CutoutAnimationBehavior::OnStateUpdate(Animator& animator) {
  normalizedTime = trackEntry ? trackEntry->trackTime / trackEntry->trackEnd : 1;
  if (!loop && normalizedTime >= exitTime) animator.SetTrigger(kTransition);
}

}  // namespace engine
