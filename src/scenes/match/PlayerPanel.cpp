/*
 * Builds one seat's panel from a paper sheet, a reserve row of counters and a header with the
 * avatar, the name and the hand count. The builders only describe widgets; as these are added to
 * the sheet, they fill the links of the EnemyGuiController, which BuildPlayerPanel therefore adds
 * first. Afterwards CounterLook and the animators react to what changes there: a counter's text,
 * an icon's triggers, or the kOpen flag that folds the sheet.
 */
#include "scenes/match/PlayerPanel.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "presentation/EnemyGuiController.h"
#include "scenes/match/hud/HudParts.h"

namespace commonwood {
namespace {

using namespace kit;

constexpr float kHeaderHeight = 42;
constexpr float kRadius = 14;
constexpr Vec2 kCellSize{27, 52};

/// Fades a counter that has run out, and makes one that changes jump.
class CounterLook : public Component {
 public:
  CounterLook(Link<Text> number, float emptyOpacity)
      : number(std::move(number)), emptyOpacity(emptyOpacity) {}

  // Forgets the last text, so that the first one seen after enabling is taken as it is and doesn't
  // set off a jump.
  void OnEnable() override { shown.clear(); }

  void LateUpdate() override {
    if (shown != number->text && !shown.empty()) jump = 1;
    shown = number->text;
    // The jump dies down in half a second whatever the frame rate: a frame of 0.1 s takes off 0.2.
    // Until then a "0" is brighter than at rest; with an emptyOpacity of 0.3 and jump at 0.5 it
    // shows at 0.65.
    jump = std::max(0.F, jump - Time().delta / 0.5F);
    number->Self().localScale = Vec3(1 + 0.5F * ease::Pulse(jump));
    Self().opacity = Lerp(shown == "0" ? emptyOpacity : 1.F, 1.F, jump);
  }

 private:
  Link<Text> number;
  float emptyOpacity;
  std::string shown;
  float jump = 0;
};

/// The icon hops while one of its pieces is on its way to the tree.
void AddHop(Object& icon) {
  auto& animator = icon.Add<Animator>();
  const auto hop = [&icon](float t) {
    icon.localPosition.y = -7 * ease::Pulse(t);
    icon.localScale = Vec3(1 + 0.35F * ease::Pulse(t));
  };
  animator.AddState("Rest", 0, hop);
  animator.AddState("Hop", 0.6F, hop).Looping();
  animator.AnyState().On("Init", "Hop").On("Stop", "Rest");
}

// `number` is captured by reference because it stays empty until building the text fills it. It
// must therefore outlive the description, as a field of the panel does.
Widget Counter(std::string name, Widget icon, Link<Text>& number) {
  return Widget(std::move(name))
      .Size(kCellSize.x, kCellSize.y)
      .Holding({std::move(icon), Verbatim().FontSize(16).Size(kCellSize.x, 22).At(kBottom).Into(number)})
      .With([&number](Object& self) { self.Add<CounterLook>(number, 0.3F); });
}

Widget CounterIcon(Picture picture) { return Art(std::move(picture), {27, 27}).At(kTop, {0, 3}); }

Widget PieceCounter(EnemyGuiController& panel, PieceVariant variant, Link<Text>& number) {
  // AddHop has to come before the animator's link is taken, as it is what adds the Animator. The
  // link is stored by index, so panel.animators must already have a place for `variant`.
  Widget icon =
      CounterIcon(PieceIcon(variant)).With(AddHop).Into(panel.animators[variant]).Into(panel.ownPieces);
  return Counter(PieceName(variant), std::move(icon), number);
}

Widget Reserve(EnemyGuiController& panel) {
  Widget token = Box(kAccent.WithAlpha(0.45F), kRound).Size(27, 27).At(kTop, {0, 3}).Into(panel.trunkToken);
  Widget trunk = Layer("Token", {std::move(token), CounterIcon(Picture::Load("art/pieces/icon-trunk.svg"))});
  // Seven cells of 27 take 189 of the panel's width of 200, and they end at 45 + 52 = 97 of its
  // height of 100, so there is hardly room for larger cells.
  return Row({
                 PieceCounter(panel, kOwnBranch, panel.branches),
                 PieceCounter(panel, kCommonBranch, panel.commonBranches),
                 PieceCounter(panel, kLeaf, panel.leafs),
                 PieceCounter(panel, kBud, panel.buds),
                 PieceCounter(panel, kFruit, panel.fruits),
                 PieceCounter(panel, kCommonFlower, panel.flower),
                 Counter("Trunk token", std::move(trunk), panel.trunk),
             })
      .Spacing(0)
      .Named("Reserve")
      .At(kTop, {0, kHeaderHeight + 3});
}

/// Two fanned cards, the upper one showing how many the seat holds.
Widget HandCount(EnemyGuiController& panel) {
  Widget behind = Box(kPaper.WithAlpha(0.55F), 4).Size(21, 28).At(kCentre, {-5, 0}).With([](Object& self) {
    self.localRotation = TurnZ(-14);
  });
  Widget front = Box(kPaper, 4).Size(21, 28).Holding({Verbatim().FontSize(16).Stretch().Into(panel.hand)});
  // With an emptyOpacity of 1, an empty hand doesn't fade, and CounterLook adds only the jump.
  return Widget("Cards held")
      .Size(21, 28)
      .Holding({std::move(behind), std::move(front)})
      .Into(panel.HandPosition)
      .With([&panel](Object& self) { self.Add<CounterLook>(panel.hand, 1.F); });
}

Widget Header(EnemyGuiController& panel) {
  Widget name =
      Verbatim().FontSize(17).Size(112, 38).TextAlign(Align::Start).At(kLeft, {48, 0}).Into(panel.P_Name);
  // The name's ink is worked out anew each frame, so it still suits the header when the seat's
  // colour is set after building.
  return Box(kSoftInk, kRadius)
      .Size(kPlayerPanelSize.x, kHeaderHeight)
      .At(kTop)
      .Into(panel.branchColor)
      .Holding({
          Box(kPaper, kRound).Size(38, 38).At(kLeft, {4, 0}).Holding({Art({}, {35, 35}).Into(panel.avatar)}),
          std::move(name),
          HandCount(panel).At(kRight, {-10, 0}),
      })
      .With(EachFrame([&panel](Object&) { panel.P_Name->color = InkOn(panel.branchColor->color); }));
}

/// Folded, only the header is left.
void AddFold(Object& sheet, Panel& header, Object& reserve) {
  // `share` goes from 0, folded, to 1, open. At 0.5 the sheet is 71 high, halfway between 42 and
  // 100. The reserve stays invisible up to 0.75, so its counters don't hang out of a sheet that is
  // still short.
  const auto unfold = [&](float share) {
    sheet.rect->size.y = Lerp(kHeaderHeight, kPlayerPanelSize.y, share);
    header.roundBottom = share < 0.2F;
    reserve.opacity = Clamp01(share * 4 - 3);
  };
  auto& animator = sheet.Add<Animator>();
  animator.AddState("Open", 0, [unfold](float) { unfold(1); })
      .When(EnemyGuiController::kOpen, false, "Folding");
  animator.AddState("Folding", 0.25F, [unfold](float t) { unfold(1 - ease::InOut(t)); })
      .When(EnemyGuiController::kOpen, true, "Opening");
  // Opening checks no flag on its way: if kOpen turns false meanwhile, the panel folds once it has
  // reached Open.
  animator.AddState("Opening", 0.25F, [unfold](float t) { unfold(ease::InOut(t)); }).Then("Open");
  // Makes the flag agree with the starting state, since Open leaves for Folding when it is false.
  animator.SetBool(EnemyGuiController::kOpen, true);
}

}  // namespace

EnemyGuiController& BuildPlayerPanel(Object& holder) {
  Object& sheet =
      Widget("PlayerPanel").Size(kPlayerPanelSize.x, kPlayerPanelSize.y).At(kTop).Hidden().AddTo(holder);
  auto& panel = sheet.Add<EnemyGuiController>();
  // Must come before Reserve, which stores the icons' animators by index.
  panel.animators.resize(kPieceVariants);

  Box(kPaper, kRadius).Stretch().Tune<Panel>([](Panel& paper) { paper.shadow = 8; }).AddTo(sheet);
  Object& reserve = Reserve(panel).AddTo(sheet);
  AddFold(sheet, *Header(panel).AddTo(sheet).Get<Panel>(), reserve);

  // Common branches and common flowers are left out, so entries of `positions` follow the order of
  // this list and must not be looked up by variant.
  for (const PieceVariant variant : {kOwnBranch, kLeaf, kBud, kFruit}) {
    panel.positions.emplace_back(panel.animators[variant]->Self());
  }
  return panel;
}

}  // namespace commonwood
