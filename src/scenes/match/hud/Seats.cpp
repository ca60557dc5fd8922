/*
 * Builds the panels of three opponents and of the player, with their slides, halos, arrows and
 * fold buttons. BuildSeats makes a hidden holder per seat, collects its slide animator in sliders
 * and lets BuildPlayerPanel fill it; the rest is hung on the controller that this returns. The
 * animations are states whose functions take the progress t and write to the object, while kBlink
 * or the "In" and "Out" triggers choose the state.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "presentation/EnemyAnimatorController.h"
#include "scenes/match/hud/HudParts.h"

namespace commonwood {
namespace {

using namespace kit;

constexpr Color kGlow = Color::Hex(0xffe27a);

/// A breathing halo behind the panel of the seat whose turn it is.
void AddToken(EnemyGuiController& panel, bool lit) {
  Object& token = Box(kGlow, 18).Named("Token").Stretch({-5, -5}).Into(panel.Token).AddTo(panel.Self());
  token.SetSiblingIndex(0);
  Panel& halo = *token.Get<Panel>();
  halo.border = 1.5F;
  halo.borderColor = Color::Hex(0xb97d12);
  halo.shadow = 22;
  halo.shadowOffset = {0, 0};

  auto& animator = token.Add<Animator>();
  animator.AddState("Dark", 0, [&token](float) { token.opacity = 0; })
      .When(EnemyGuiController::kBlink, true, "Lit");
  // token and halo are references, so the captures reach the objects themselves and stay valid
  // after AddToken returns.
  const auto breathe = [&token, &halo](float t) {
    token.opacity = 1;
    halo.color = Lerp(kGlow, kWhite, 0.7F * ease::Pulse(t));
    halo.shadowColor = kGlow.WithAlpha(Lerp(0.6F, 1.F, ease::Pulse(t)));
  };
  animator.AddState("Lit", 1.6F, breathe).Looping().When(EnemyGuiController::kBlink, false, "Dark");
  animator.SetBool(EnemyGuiController::kBlink, lit);
}

/// An arrow that nods at an opponent's panel from the side of the tree.
void AddPointer(Object& token, bool onTheRight) {
  const float outward = onTheRight ? -1.F : 1.F;
  const auto nod = [outward](Object& self) {
    // The arrow is mirrored for panels on the left, where outward is 1 and the scale becomes -1,
    // so that it points at the panel from the tree's side.
    self.localScale.x = -outward;
    self.Add<Animator>()
        .AddState("Nod", 1.2F,
                  [&self, outward](float t) { self.localPosition.x = 7 * outward * ease::Pulse(t); })
        .Looping();
  };
  Icon("play", 36, kDeepGreen)
      .At(onTheRight ? kTopLeft : kTopRight, {36 * outward, 8})
      .With(nod)
      .AddTo(token);
}

/// Slides the holder off its side of the screen and back.
Animator& AddSlide(Object& holder) {
  // The distance is the panel's width plus 6 * 14 = 84, negative for a holder anchored at the
  // left.
  const float away = (holder.rect->anchorMin.x > 0.5F ? 1.F : -1.F) * (kPlayerPanelSize.x + 6 * kHudMargin);
  auto& animator = holder.Add<Animator>();
  animator.AddState("In", 0.5F,
                    [&holder, away](float t) { holder.localPosition.x = away * (1 - ease::Out(t)); });
  animator.AddState("Out", 0.4F, [&holder, away](float t) { holder.localPosition.x = away * ease::In(t); });
  animator.AnyState().On("In", "In").On("Out", "Out");
  return animator;
}

/// A click on the panel folds or unfolds it.
void AddFoldButton(EnemyGuiController& panel) {
  Object& sheet = panel.Self();
  auto& fold = sheet.Add<EnemyAnimatorController>();
  fold.anim = sheet.Get<Animator>();
  sheet.Add<Button>([&fold] { fold.Click(); });
  panel.branchColor->raycastTarget = true;
}

}  // namespace

void BuildSeats(Object& canvas, InGameGuiController& gui, std::vector<Link<Animator>>& sliders) {
  const auto seat = [&](std::string name, Vec2 corner, Vec2 offset) -> EnemyGuiController& {
    Object& holder = Widget(std::move(name))
                         .Size(kPlayerPanelSize.x, kPlayerPanelSize.y)
                         .At(corner, offset)
                         .Hidden()
                         .AddTo(canvas);
    sliders.emplace_back(AddSlide(holder));
    return BuildPlayerPanel(holder);
  };

  // The first seat ends at 14 plus the panel's height; another margin puts the second at height +
  // 28.
  constexpr float kSecondRow = kPlayerPanelSize.y + 2 * kHudMargin, kUnderMenuButton = 78;
  // Braced initialisers run from left to right, so sliders gets Seat1, Seat2 and Seat3 in this
  // order, with OwnSeat after them.
  gui.enemies = {seat("Seat1", kTopLeft, {kHudMargin, kHudMargin}),
                 seat("Seat2", kTopLeft, {kHudMargin, kSecondRow}),
                 seat("Seat3", kTopRight, {-kHudMargin, kUnderMenuButton})};
  for (const auto& panel : gui.enemies) {
    AddToken(*panel, true);
    AddPointer(panel->Token->Self(), panel == gui.enemies.back());
    // The halo is already lit on an inactive object, so activating the token shows halo and arrow
    // together. The own token stays active and waits dark for kBlink.
    panel->Token->Self().SetActive(false);
    AddFoldButton(*panel);
    // Its own twin: it opens for its seat's turn and is otherwise left as it is.
    panel->reference = panel;
  }

  gui.player = seat("OwnSeat", kBottomLeft, {kHudMargin, -kHudMargin});
  AddToken(*gui.player, false);
}

}  // namespace commonwood
