#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"

namespace engine {

/// Makes a state of an animator play a clip on the skeleton on or below the animator's object.
class CutoutAnimationBehavior : public StateBehaviour {
 public:
  /// The trigger that is set once a clip that doesn't loop has played as far as `exitTime`.
  static constexpr const char* kTransition = "transition";

  CutoutAnimationBehavior(std::string clip, int track, bool loops)
      : animationClip(std::move(clip)), layer(track), loop(loops) {}

  std::string animationClip;
  int layer;
  bool loop;
  float timeScale = 1;
  /// Shares of the clip's length.
  float normalizedTime = 0, exitTime = 0.85F;

  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator) override;

 private:
  Link<SkeletonAnimation> skeletonAnimation;
  std::shared_ptr<TrackEntry> trackEntry;
};

}  // namespace engine
