/*
 * Builds a banner from an icon and two lines of text, and hands the PushNotification component
 * their links and an animator. The slide has two resting states and two moving ones; the triggers
 * Show and Hide lead from one rest to the other.
 */
#include "scenes/startup/PushBanner.h"

#include "engine/animation/Curve.h"
#include "online/PushNotification.h"
#include "presentation/Layers.h"
#include "scenes/kit/Kit.h"

namespace commonwood {
namespace {

using namespace kit;

constexpr float kTextWidth = 380;
constexpr float kDrop = 120;

Animator& AddSlide(Object& banner) {
  // A share of 0 puts the banner 120 above its place and makes it invisible; 1 puts it in place,
  // fully opaque. OutBack overshoots 1, which carries the banner slightly too low for a moment,
  // and the clamp keeps the opacity in range.
  const auto lower = [&banner](float share) {
    banner.localPosition.y = (share - 1) * kDrop;
    banner.opacity = Clamp01(share);
  };
  // Away has no motion of its own, so the starting pose must be set by hand.
  lower(0);
  auto& animator = banner.Add<Animator>();
  animator.unscaledTime = true;
  // Each resting state uses up the trigger that asks for what already is, or it would fire later.
  animator.AddState("Away").On("Hide", "Away").On("Show", "Arriving");
  // The moving states answer no trigger. A Hide that comes during the arrival waits and takes
  // effect in Resting.
  animator.AddState("Arriving", 0.4F, [lower](float t) { lower(ease::OutBack(t)); }).Then("Resting");
  animator.AddState("Resting").On("Show", "Resting").On("Hide", "Leaving");
  animator.AddState("Leaving", 0.3F, [lower](float t) { lower(1 - ease::In(t)); }).Then("Away");
  return animator;
}

}  // namespace

PushNotification& BuildPushBanner(Object& parent) {
  Object& canvas = AddScreenCanvas(parent, "PushBanner", kBannerCanvas);
  canvas.takesPointer = false;
  auto& banner = canvas.Add<PushNotification>();
  banner.time = 4;

  Widget seal = Box(kAccent, kRound).Size(52, 52).Holding({Icon("mail", 28)});
  Widget texts = Column({
      Label("").Size(kTextWidth, 28).TextAlign(Align::Start).Ink(kDeepGreen).Into(banner.title),
      Verbatim().FontSize(kNoteSize).Size(kTextWidth, 44).TextAlign(Align::Start).Into(banner.body),
  });
  Object& sheet = Paper({Row({std::move(seal), std::move(texts).Spacing(0)}).Spacing(16)})
                      .Padding(18, 10)
                      .At(kTop, {0, 14})
                      .AddTo(canvas);
  banner.anim = AddSlide(sheet);
  return banner;
}

}  // namespace commonwood
