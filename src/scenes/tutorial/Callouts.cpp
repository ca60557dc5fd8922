/*
 * Turns one tutorial explanation into a hidden layer with a mark for each subject, a bubble of
 * text and a pointer. AddCallout puts the parts together and links them to a Callout component.
 * The kind of reply decides what takes the click: with Continue it is the button or any other
 * spot, with Mark the first mark. For other replies the bubble only tells what to do, and nothing
 * here calls the answer.
 */
#include "scenes/tutorial/Callouts.h"

#include "engine/animation/Curve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Watch.h"
#include "tutorial/Callout.h"
#include "tutorial/TutorialText.h"

namespace commonwood {
namespace {

using namespace kit;
using Reply = Explanation::Reply;
using Kind = Subject::Kind;

constexpr float kTextWidth = 330;
constexpr float kHandSize = 54, kTailSize = 20;

/// From 0 to 1 and back, in step for every mark and hand.
float Beat() { return ease::Pulse(static_cast<float>(std::fmod(Time().now, 1.0))); }

/// The callout places it by its centre.
Widget Loose(Widget widget) {
  return std::move(widget).At(kTopLeft).With([](Object& self) { self.rect->pivot = kCentre; });
}

// A button needs a surface that the pointer can hit, so a clear panel provides one without being
// seen.
Widget::Step Clickable(Action onClick) {
  return [onClick = std::move(onClick)](Object& self) {
    self.Add<Panel>(kClear).raycastTarget = true;
    self.Add<Button>(onClick);
  };
}

std::string Instruction(const Explanation& explanation) {
  // Only the first subject picks the wording, so there must be at least one. The count matters for
  // cards alone: two subjects that start with a hand card give "Click both cards".
  switch (explanation.subjects.front().kind) {
    case Kind::trunk:
    case Kind::slot: return "Click the marked spot"_tr;
    case Kind::spirit: return "Click the spirit"_tr;
    case Kind::opponent: return "Click your opponent"_tr;
    case Kind::offer: return "Click a card"_tr;
    case Kind::hand:
    case Kind::river:
      return explanation.subjects.size() > 1 ? "Click both cards"_tr : "Click the marked card"_tr;
    default: return "Click the marked button"_tr;
  }
}

// The negative margin pushes the ring beyond its parent by the outset on every side. The radius
// grows by the same amount, which keeps the corners parallel to those of the parent.
Widget Ring(Color color, float width, float radius, float outset) {
  return Box(kClear, radius + outset).Stretch(Vec2(-outset)).Tune<Panel>([=](Panel& ring) {
    ring.border = width;
    ring.borderColor = color;
  });
}

/// Gold edged with green stands out against sky, grass and paper alike.
Widget Mark(const Subject& subject) {
  const bool round = subject.kind == Kind::slot || subject.kind == Kind::trunk || subject.kind == Kind::piece;
  const float radius = round ? kRound : kCornerRadius;
  const auto breathe = [](Object& self) {
    // Only a mark that AddCallout made clickable has a button, and it gets it after this step is
    // set up. Hence the lookup in each frame and the check for null.
    const auto* button = self.Parent()->Get<Button>();
    // Full white under the pointer; otherwise the light swings between 0 and 0.45.
    const float light = button && button->IsHovered() ? 1 : 0.45F * Beat();
    self.Get<Panel>()->borderColor = Lerp(kAccent, kWhite, light);
  };
  // With borders drawn inwards, green reaches from 5 outside the edge to 4 inside, and gold from
  // 3.5 outside to 2.5 inside. That leaves 1.5 of green on both sides of the gold.
  return Loose(Widget("Mark"))
      .Holding({Ring(kDeepGreen, 9, radius, 5), Ring(kAccent, 6, radius, 3.5F).With(EachFrame(breathe))});
}

Widget Bubble(const Explanation& explanation, const Action& answer) {
  Widget words = Label(explanation.text).Width(kTextWidth).With([](Object& self) {
    self.Add<TutorialText>().text = self.Get<Text>();
  });
  Widget reply =
      explanation.reply == Reply::Continue
          ? PrimaryButton("Continue"_tr, answer).Size(190, 42)
          : Pill({Icon("pointer", 20, kAccent), Label(Instruction(explanation)).FontSize(16).Ink(kPaper)})
                .Padding(16, 5)
                .Spacing(8);
  return Loose(Paper({std::move(words), std::move(reply)})).Named("Bubble").Padding(20, 16).Spacing(12);
}

Widget Tail() {
  // Turned by 45 degrees, the square points at the subject with a corner.
  return Box(kPaper, 3).Size(kTailSize, kTailSize).With([](Object& self) { self.localRotation = TurnZ(45); });
}

Widget Hand() {
  return Art(Picture::Load("art/hud/pointing-hand.svg"), Vec2(kHandSize)).With(EachFrame([](Object& self) {
    self.localPosition.y = 4 - 8 * Beat();
  }));
}

}  // namespace

Object& AddCallout(Object& canvas, const Explanation& explanation, const Action& answer) {
  Object& self = Layer("Explanation").Hidden().AddTo(canvas);
  auto& callout = self.Add<Callout>(explanation);
  const bool reading = explanation.reply == Reply::Continue;
  // The gap has to hold the pointer: 20 + 2 = 22 for the tail, 54 + 16 = 70 for the hand. The tail
  // then sits at 22 and the hand halfway, at 35.
  callout.gap = reading ? kTailSize + 2 : kHandSize + 16;
  callout.pointerDistance = reading ? callout.gap : callout.gap / 2;

  Object& view = Layer("View").Appearing({0, 0}).Hidden().Into(callout.view).AddTo(self);
  // Nobody should have to chase the button: where there is only something to read, any click goes on.
  if (reading) Layer("Anywhere").With(Clickable(answer)).AddTo(view);
  // The layer for clicks anywhere is already in place, so marks, bubble and pointer lie above it
  // and the Continue button still gets its own clicks.
  for (const Subject& subject : explanation.subjects) Mark(subject).Into(callout.marks).AddTo(view);
  // Needs the loop above to have filled the marks. Clickable returns a step, which is applied here
  // to an object that already exists.
  if (explanation.reply == Reply::Mark) Clickable(answer)(*callout.marks.front());
  Bubble(explanation, answer).Into(callout.bubble).AddTo(view);
  Loose(Widget("Pointer")).Holding({reading ? Tail() : Hand()}).Into(callout.pointer).AddTo(view);
  return self;
}

}  // namespace commonwood
