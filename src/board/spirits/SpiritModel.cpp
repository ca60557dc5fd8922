/*
 * Builds a spirit figure from code: an animator whose states play gestures on one track, and a
 * skeleton that loops sway and blink on two others. `kSpiritUsable` switches between "idle" and
 * "glow", and triggers start the remaining gestures from any state.
 */
#include "board/spirits/SpiritModel.h"

#include "engine/animation/CutoutAnimationBehavior.h"
#include "engine/animation/SkeletonAnimation.h"
#include "presentation/Layers.h"

namespace commonwood {
namespace {

// Separate tracks let a gesture change without interrupting the sway or the blink.
enum Track { kGestureTrack, kSwayTrack, kBlinkTrack };
/// Seconds; keeps two figures from blinking in step.
constexpr float kLongestHeadStart = 10;

/// Each state plays the clip that it is named after.
void AddGestures(Animator& animator) {
  const auto add = [&](const std::string& clip, bool loop) -> Animator::State& {
    return animator.AddState(clip).With(std::make_unique<CutoutAnimationBehavior>(clip, kGestureTrack, loop));
  };
  add("idle", true).When(kSpiritUsable, true, "glow");
  add("glow", true).When(kSpiritUsable, false, "idle");
  for (const char* clip : {"appear", "greet", "cast"}) {
    // These play once and fall back to "idle", from where a figure that is still usable goes on to
    // "glow".
    add(clip, false).On(CutoutAnimationBehavior::kTransition, "idle");
  }
  // Has no transition to "idle", so the figure doesn't come back by itself after leaving.
  add("leave", false);
  animator.AnyState()
      .On("Appear", "appear")
      .On("Greet", "greet")
      .On("Cast", "cast")
      .On("Leave", "leave")
      .On(kSpiritStay, "idle");
}

}  // namespace

Animator& AddSpiritModel(Object& parent, const std::string& rig) {
  // `rig` is captured by reference, so this prefab must not outlive the call.
  const Prefab<Animator> model = [&rig](Object& self) -> Animator& {
    Animator& animator = self.Add<Animator>();
    AddGestures(animator);

    auto& skeleton = self.Add<SkeletonAnimation>(Skeleton::Load(rig), sorting::kSpirits);
    skeleton.state.SetAnimation(kSwayTrack, "sway", true);
    skeleton.state.SetAnimation(kBlinkTrack, "blink", true);
    // Must follow both `SetAnimation` calls, as it moves the loops that they start.
    skeleton.state.Advance(Whim().Float(0, kLongestHeadStart));
    return animator;
  };
  return Instantiate(model, parent);
}

}  // namespace commonwood
