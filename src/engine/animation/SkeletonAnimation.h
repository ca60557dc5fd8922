#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

/// Shows a skeleton as jointed sprites below its object, and poses them from `state`.
class SkeletonAnimation : public Component {
 public:
  SkeletonAnimation(Skeleton rig, SortingLayer layer) : skeleton(std::move(rig)), sortingLayer(layer) {}

  const Skeleton skeleton;
  AnimationState state{skeleton};

  void Awake() override;
  void OnEnable() override { justShown = true; }
  /// After the animators have chosen this frame's clips.
  void LateUpdate() override;

 private:
  struct Bone {
    Link<Object> object;
    Link<SpriteRenderer> sprite;
  };

  SortingLayer sortingLayer;
  std::vector<Bone> bones;
  std::vector<JointPose> poses;
  bool justShown = false;
};

}  // namespace engine
