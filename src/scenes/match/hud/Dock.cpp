// The three actions, and the buttons that confirm one or step back from it. So that no button turns up
// under the pointer in place of another, back and confirm have a row of their own above the actions.
#include "board/cards/OrderCards.h"
#include "engine/ui/Button.h"
#include "localization/Translate.h"
#include "match/MainController.h"
#include "presentation/PlayCardOptions.h"
#include "presentation/trunkOption.h"
#include "rules/Game.h"
#include "scenes/match/hud/HudParts.h"

namespace commonwood {
namespace {

using namespace kit;

// The draw option's caption says "Two" in words, so it has to change along with this number.
constexpr int kCardsPerDraw = 2;
constexpr float kButtonHeight = 48;
constexpr float kGap = 4;
// Measured from the dock's top edge: the row runs from -56 to -8, which leaves twice the usual gap
// above the dock.
constexpr float kUpperRow = -kButtonHeight - 2 * kGap;

/// An action with a line of small print.
Widget Option(InGameGuiController& gui, std::string name, const std::string& icon, std::string title,
              std::string caption, Action act, Color face = kPaper) {
  const auto line = [](std::string key, float size, float height, float top) {
    return Label(std::move(key))
        .FontSize(size)
        .Size(150, height)
        .TextAlign(Align::Start)
        .At(kTopLeft, {45, top});
  };
  // The options are hidden before the action runs, so an action that brings them back has the last
  // word.
  const auto choose = [&gui, act = std::move(act)] {
    gui.optionsPanel->SetActive(false);
    act();
  };
  // The name "Caption" is what Unless looks for, so it must stay on the small print.
  return TileButton(std::move(name),
                    {Icon(icon, 28).At(kLeft, {11, 0}), line(std::move(title), 18, 26, 2),
                     line(std::move(caption), 13, 19, 25).Named("Caption").Ink(kInk.WithAlpha(0.78F))},
                    choose, face)
      .Size(kDockSize.x, kButtonHeight);
}

/// Lets an Option's caption say why it can't be chosen.
template <class Rule>
Widget::Step Unless(std::string excuse) {
  // Works only on an Option, since it needs a Button and a child named "Caption". The caption's
  // present text is kept as the one for an enabled button, so it must be set before this step
  // runs. `Rule` has to offer the four members filled here.
  return [excuse = std::move(excuse)](Object& self) {
    auto& rule = self.Add<Rule>();
    rule.button = self.Get<Button>();
    rule.text = self.Find("Caption")->Get<Text>();
    rule.enableText = rule.text->text;
    rule.disableText = excuse;
    // The rest of a disabled button fades, but the reason must stay legible.
    EachFrame([&rule](Object&) { rule.text->Self().opacity = 1; })(self);
  };
}

Widget Options(InGameGuiController& gui) {
  // Three buttons of 48 with two gaps of 4 make a column 152 high. Drawing has no Unless, so its
  // caption doesn't change.
  return Column({
                    Option(
                        gui, "PlayOption", "cards", "Play cards"_tr, "Place your pieces"_tr,
                        [&gui] { gui.PlayAction(); }, kAccent)
                        .With(Unless<PlayCardOptions>("No card to play"_tr)),
                    Option(gui, "DrawOption", "draw", "Draw"_tr, "Two from the river"_tr,
                           [&gui] { gui.DrawCard(kCardsPerDraw); }),
                    Option(gui, "GrowOption", "grow", "Grow"_tr, "Once in a match"_tr,
                           [&gui] { gui.GrowAction(); })
                        .With(Unless<trunkOption>("Trunk already used"_tr)),
                })
      .Spacing(kGap)
      .Named("Options")
      .Appearing()
      .Hidden()
      .Into(gui.optionsPanel);
}

Widget Back(InGameGuiController& gui) {
  Widget button = IconButton("back", [&gui] { gui.Back(); })
                      .Named("BackButton")
                      .Size(kButtonHeight, kButtonHeight)
                      .At(kTopLeft, {0, kUpperRow})
                      .Appearing()
                      .With(ShownWhen([&gui] { return gui.CanGoBack(); }));
  // There are two switches: gui.backs reaches the layer, while ShownWhen governs the button inside
  // it. The button is seen only when both allow it.
  return Layer("Back", {std::move(button)}).Into(gui.backs);
}

Widget Confirm(InGameGuiController& gui, std::string name, std::string key, Link<Object>& link,
               Action confirm) {
  // Hides the button before confirming, so a second click can't confirm twice, and a `confirm`
  // that shows the button again isn't undone. `link` is captured by reference, as it is filled
  // only when the widget is built; it must outlive the button, as a field of `gui` does.
  const auto once = [&link, confirm = std::move(confirm)] {
    link->SetActive(false);
    confirm();
  };
  // The width leaves room for the back button in the same row: its 48, and a gap of 8.
  return PrimaryButton(std::move(key), once)
      .Named(std::move(name))
      .Size(kDockSize.x - kButtonHeight - 2 * kGap, kButtonHeight)
      .At(kTopRight, {0, kUpperRow})
      .Appearing()
      .Hidden()
      .Into(link)
      .Into(gui.panels);
}

Widget Finish(InGameGuiController& gui) {
  // Unlike the buttons from Confirm, this one doesn't hide itself when clicked; it is merely
  // unusable while the interface is busy.
  return DockSheet({
                       PrimaryButton(
                           "End turn"_tr, [&gui] { gui.ConfirmPlace(); }, "check")
                           .Named("FinishButton")
                           .Size(180, 52),
                       Note("Until then, you can take new pieces back."_tr).FontSize(14).Size(180, 68),
                   })
      .Appearing()
      .Hidden()
      .With(UsableWhen([&gui] { return !gui.IsBusy(); }))
      .Into(gui.finishButton)
      .Into(gui.panels);
}

}  // namespace

void BuildDock(Object& canvas, InGameGuiController& gui) {
  Object& dock = Widget("Dock")
                     .Size(kDockSize.x, kDockSize.y)
                     .At(kBottomLeft, {kPlayerPanelSize.x + 2 * kHudMargin - 2, -kHudMargin})
                     .AddTo(canvas);
  BuildPrompts(canvas, dock, gui);
  BuildPlaceItems(dock, gui);

  // The game is looked up on each call, so the dock can be built before there is one; the count is
  // then 0. With cards selected, the button's text follows their number.
  const auto playing = [] {
    const Link<Game>& game = Hub().gameController;
    return ForCount(game ? game->hand->GetSelectedCount() : 0, "Play it"_tr, "Play these"_tr);
  };
  // This button and the discard button each sit in a hidden layer and are hidden themselves, so
  // both the layer and the button must be switched on before one can be seen. Both are listed in
  // gui.panels.
  Widget play = Confirm(gui, "ToPlaceButton", "Play these"_tr, gui.toPlaceButton, [&gui] {
                  gui.ConfirmSpirit();
                }).With(Saying(playing));
  Widget discard =
      Confirm(gui, "DiscardButton", "Discard"_tr, gui.discardButton, [&gui] { gui.ConfirmDiscard(); });
  Layer("Orders",
        {
            Options(gui),
            Back(gui),
            Confirm(gui, "DrawButton", "Take"_tr, gui.drawButton, [&gui] { gui.ConfirmDraw(); }),
            Layer("PlayItemPanel", {std::move(play)}).Hidden().Into(gui.PlayItemPanel).Into(gui.panels),
            Layer("DiscardPanel", {std::move(discard)}).Hidden().Into(gui.discardPanel).Into(gui.panels),
            Finish(gui),
        })
      .AddTo(dock);
}

}  // namespace commonwood
