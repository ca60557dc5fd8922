// How many pieces are left to place, and which.
#include "engine/animation/Curve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "presentation/DinamicText.h"
#include "presentation/EnemyGuiController.h"
#include "presentation/LabelLocator.h"
#include "scenes/match/hud/HudParts.h"

namespace commonwood {
namespace {

using namespace kit;

// DockSheet is 200 by 152 with a padding of 10 and 8, which leaves 180 by 136. Count's row of 44,
// the spacing of 4 and this well of 84 take 132 of that height.
constexpr Vec2 kWellSize{180, 84};

Widget Ring(Color color, float radius) {
  return Box(kClear, radius).Stretch().Tune<Panel>([color](Panel& ring) {
    ring.border = 3;
    ring.borderColor = color;
  });
}

Widget Count(DinamicText& counter) {
  return Row({
                 Box(kDeepGreen, kRound)
                     .Size(42, 42)
                     .Holding({Verbatim().FontSize(25).Ink(kPaper).Stretch().Into(counter.text)}),
                 Label("Pieces to place"_tr).FontSize(16).Size(128, 44).TextAlign(Align::Start),
             })
      .Spacing(8);
}

Widget OnlyKind(LabelLocator& chooser) {
  return Box(kPaperShade, 12)
      .Stretch()
      .Holding({Art({}, {64, 64}).At(kLeft, {8, 0}), Label({}).FontSize(18).Size(96, 64).At(kRight, {-8, 0})})
      .Hidden()
      .Into(chooser.cards);
}

Widget Alternative(LabelLocator& chooser, bool right) {
  Widget tick =
      Box(kDeepGreen, kRound).Size(22, 22).At(kTopRight, {-4, 4}).Holding({Icon("check", 15, kPaper)});
  Widget mark = Ring(kDeepGreen, 14).Holding({std::move(tick)});
  // Each tile is 180 / 2 - 4 = 86 wide, so the pair leaves a gap of 8 in the middle. The mark
  // starts hidden and is linked to its own side, as the tile is.
  return TileButton(
             right ? "ChooseRight" : "ChooseLeft",
             {Art({}, {48, 48}).At(kTop, {0, 4}), Label({}).FontSize(14).Size(78, 30).At(kBottom, {0, -3}),
              std::move(mark).Hidden().Into(right ? chooser.RightSelected : chooser.LeftSelected)},
             [&chooser, right] { chooser.SetColor(right); }, kPaperShade)
      .Size(kWellSize.x / 2 - 4, kWellSize.y)
      .At(right ? kRight : kLeft)
      .Into(right ? chooser.Right : chooser.Left);
}

/// A pulsing frame: around the reserve's counter that pays for the piece, or around the choice.
Widget Marker() {
  return Ring(kAccent, 10).Named("Marker").Stretch({-2, -2}).Hidden().With(EachFrame([](Object& self) {
    // The phase runs from 0 to 1 every 1.2 seconds: at 3.0 seconds it is the fraction of 2.5, or
    // 0.5. It is reduced before the cast to float, so only a value below 1 is narrowed.
    self.opacity = Lerp(1.F, 0.35F, ease::Pulse(static_cast<float>(std::fmod(Time().now / 1.2, 1.0))));
  }));
}

}  // namespace

void BuildPlaceItems(Object& dock, InGameGuiController& gui) {
  Object& panel = Layer("PlaceItems").Hidden().Into(gui.panels).AddTo(dock);
  Object& sheet = Layer("Chooser").Appearing().Hidden().AddTo(panel);
  auto& counter = panel.Add<DinamicText>();
  auto& chooser = sheet.Add<LabelLocator>();
  // PromptView follows this link and the next to learn whether the chooser is live.
  counter.label = chooser;
  gui.PlaceItemsPanel = counter;

  Widgets well;
  for (int variant = 0; variant < kPieceVariants; ++variant) {
    well.push_back(OnlyKind(chooser));
    // Card and position are added in the same pass, so equal indices mean the same variant.
    // gui.player must be linked by now, which is why the seats are built first.
    chooser.positions.emplace_back(gui.player->Self().Find(PieceName(static_cast<PieceVariant>(variant))));
  }
  well.push_back(Layer("Decision", {Layer("Behind").Stretch({-3, -3}).Into(chooser.decisionPosition),
                                    Alternative(chooser, false), Alternative(chooser, true)})
                     .Hidden()
                     .Into(chooser.decision));
  well.push_back(Marker().Into(chooser.label));
  DockSheet({Count(counter), Widget("Kinds").Size(kWellSize.x, kWellSize.y).Holding(std::move(well))})
      .AddTo(sheet);
}

}  // namespace commonwood
