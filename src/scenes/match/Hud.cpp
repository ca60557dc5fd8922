/*
 * Assembles the match interface on two screen canvases, one for the seats, dock and banners and
 * one for the dialogs and corner buttons. The builders write their links into the shared
 * InGameGuiController, and button clicks come back to it or go through Hub() to the input
 * controller. BuildHud returns the links that the scene needs for its own wiring.
 */
#include "scenes/match/Hud.h"

#include "board/tree/TreeController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "match/MainController.h"
#include "presentation/InputController.h"
#include "presentation/Layers.h"
#include "presentation/TimeOutGUI.h"
#include "rules/Game.h"
#include "scenes/kit/Watch.h"
#include "scenes/match/hud/HudParts.h"

namespace commonwood {
namespace {

using namespace kit;

constexpr float kCornerButton = 50;
// Left of the menu button: its width and the margin, plus a gap of 10.
constexpr Vec2 kBesideMenuButton{-kHudMargin - kCornerButton - 10, kHudMargin};

Widget TimerRing(InGameGuiController& gui) {
  return Box(kDeepGreen, kRound)
      .Named("TimerRing")
      .Size(kCornerButton, kCornerButton)
      .Holding({Art(Picture::Load("art/hud/timer-ring.svg"), Vec2(kCornerButton - 4)),
                Icon("hourglass", 20, kPaper)})
      .Hidden()
      .With([&gui](Object& self) {
        gui.timeOut = self.Add<TimeOutGUI>();
        // The ring is a single image, which serves the timer both as mask and as coloured part.
        gui.timeOut->maskImage = gui.timeOut->colorImage = self.GetBelow<Image>();
      });
}

/// Only the pieces of another seat's move can be hurried, and only once.
bool CanHurry() {
  const Link<Game>& game = Hub().gameController;
  // The link is tested first because the later terms follow it. Either kind of waiting piece is
  // enough: with botPiecesLeft at 0, a piece still in toFx keeps the button up.
  return game && !Hub().skip && (game->botPiecesLeft > 0 || !game->tree->toFx.empty());
}

Widget SkipButton(InGameGuiController& gui) {
  Widget button = PlainButton(
                      "Faster"_tr, [&gui] { gui.SkipFX(); }, "skip")
                      .Named("SkipButton")
                      .Size(140, kCornerButton)
                      .At(kTopRight, kBesideMenuButton)
                      .Appearing({0, -16})
                      .With(ShownWhen(CanHurry));
  // Two conditions govern the button: this layer, which is switched through gui.enemyAction, and
  // CanHurry within it.
  return Layer("Skip", {std::move(button)}).Hidden().Into(gui.enemyAction);
}

Widget CornerButtons(InGameGuiController& gui) {
  Widget menu = IconButton("menu", [&gui] { gui.ShowMenu(); })
                    .Named("MenuButton")
                    .Size(kCornerButton, kCornerButton)
                    .At(kTopRight, {-kHudMargin, kHudMargin});
  // The skip button and the timer ring share one place beside the menu button, so showing both at
  // once would overlap them.
  return Layer("Corner", {std::move(menu), SkipButton(gui), TimerRing(gui).At(kTopRight, kBesideMenuButton)});
}

Widget ExitZoomButton() {
  return PlainButton(
             "Zoom out"_tr, [] { Hub().inputController->TreeZoom(false); }, "zoom-out")
      .Named("ExitZoomButton")
      .Size(kDockSize.x, kCornerButton)
      .At(kBottomLeft, {kHudMargin, -kHudMargin})
      .Appearing()
      .Hidden();
}

}  // namespace

Hud BuildHud(Object& parent) {
  // Stays hidden while it is filled and is switched on once at the end, when the parts and their
  // links are in place.
  Object& root = parent.AddHiddenChild("Interface");
  auto& gui = root.Add<InGameGuiController>();
  Object& canvas = AddScreenCanvas(root, "Hud", kInterfaceCanvas);
  Object& dialogs = AddScreenCanvas(root, "Dialogs", kDialogCanvas);

  std::vector<Link<Animator>> sliders;
  BuildSeats(canvas, gui, sliders);
  BuildDock(canvas, gui);
  BuildBanners(canvas, gui);
  auto& exitZoom = *ExitZoomButton().AddTo(canvas).Get<Button>();

  // The game can be paused over any question of a turn.
  BuildTurnDialogs(dialogs, gui);
  CornerButtons(gui).AddTo(dialogs);
  BuildMatchDialogs(dialogs, gui);

  root.SetActive(true);
  return {gui, canvas, exitZoom, std::move(sliders)};
}

}  // namespace commonwood
