/*
 * Builds one child object per joint in Awake, then sets its local transform and sprite alpha from
 * the state's pose in LateUpdate. `bones`, `poses` and `skeleton.joints` run in parallel: index i
 * means the same joint in all three, so their order must not change.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/core/Clock.h"

namespace engine {

void SkeletonAnimation::Awake() {
  for (const Skeleton::Joint& joint : skeleton.joints) {
    Bone& bone = bones.emplace_back(Bone{Self().AddChild(joint.name), {}});
    if (joint.picture.empty()) continue;
    const int order = static_cast<int>(bones.size());
    bone.sprite = bone.object->Add<SpriteRenderer>(Picture::Load(joint.picture), sortingLayer, order);
  }
  // A joint may be drawn behind its parent, and so be listed before it.
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (Object* parent = Self().Find(skeleton.joints[i].parent)) bones[i].object->SetParent(*parent);
  }
  poses.resize(bones.size());
}

void SkeletonAnimation::LateUpdate() {
  // The first update after being enabled ends any blend before time advances; the exchange clears
  // the flag, so later frames blend as usual.
  if (std::exchange(justShown, false)) state.FinishBlending();
  state.Advance(Time().delta);
  state.Pose(poses);
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Skeleton::Joint& rest = skeleton.joints[i];
    Object& object = *bones[i].object;
    object.localPosition = Vec3(rest.at + poses[i].move, 0);
    object.localRotation = TurnZ(poses[i].turn);
    object.localScale = Vec3(poses[i].scale, 1);
    if (bones[i].sprite) bones[i].sprite->color.a = Clamp01(rest.alpha + poses[i].fade);
  }
}

}  // namespace engine
