/*
 * Makes the menu's shared widgets out of the kit's simpler ones. They build on each other: a side
 * sheet is a sheet with a set height and place, and a notice is a message with one button. The
 * functions return descriptions, and work that needs the built object, such as wiring a notice's
 * button or a badge's number, is left to a step given to With. AddScreen is the exception, as it
 * builds its layer at once and returns it.
 */
#include "scenes/menu/MenuKit.h"

#include "content/Region.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "match/MainController.h"
#include "menus/social/NotificationInidicator.h"

namespace commonwood::kit {
namespace {

Widget Divider() { return Art(Picture::Load("art/menu/divider.svg"), {300, 20}); }

}  // namespace

// The layer is linked at gui.canvas[index], and the same index later brings it up through
// ShowScreen, so one index serves one screen.
Object& MenuStage::AddScreen(MenuGuiController::ScreenIndex index, std::string name) const {
  return Layer(std::move(name)).Hidden().Into(gui.canvas[index]).AddTo(screens);
}

// The heading is 170 narrower than the sheet, to stay clear of the button in the corner: a sheet
// of 520 has a heading of 350.
Widget Sheet(std::string title, float width, Action onBack, Widgets content) {
  return Paper({
                   Column({Heading(std::move(title)).Size(width - 170, 46), Divider()}).Spacing(2),
                   IconButton("back", std::move(onBack), kPaperShade).Named("Back").At(kTopLeft, {22, 22}),
               })
      .Holding(std::move(content))
      .Width(width)
      .Padding(28, 24)
      .Spacing(16)
      .Appearing();
}

// The x must stay exactly kBesideTree, because the menu scene compares with it to tell these
// sheets from those that hide the spirits. Sheet sets only a width, so the height is set on the
// built rect, and short content leaves its spare room at the bottom.
Widget SideSheet(std::string title, Action onBack, Widgets content) {
  return Sheet(std::move(title), 520, std::move(onBack), std::move(content))
      .With([](Object& sheet) { sheet.rect->size.y = 526; })
      .Aligned(Align::Start, Align::Centre)
      .At(kCentre, {kBesideTree, 0});
}

Widget Message(std::string name, std::string title, std::string text, Widgets buttons) {
  return Modal(std::move(name), Paper({
                                    Column({Heading(std::move(title)).Width(520), Divider()}).Spacing(2),
                                    Label(std::move(text)).Named("MessageText").Width(500).Ink(kSoftInk),
                                    Gap(2),
                                    Row(std::move(buttons)),
                                }));
}

Widget Notice(std::string name, std::string title, std::string text, Action then) {
  // The button starts with an empty action, as the real one has to close a dialog that isn't built
  // yet.
  return Message(std::move(name), std::move(title), std::move(text), {PrimaryButton("OK"_tr, {})})
      .With([then](Object& self) {
        // A notice has a single button, so GetBelow can't pick a wrong one.
        self.GetBelow<Button>()->onClick = [&self, then] {
          self.SetActive(false);
          // `then` is empty for a notice that only has to be read.
          if (then) then();
        };
      });
}

Widget ListOf(Vec2 size, Widgets rows) {
  // The list's inner container exists only once the list is built, after this function has
  // returned. The link to it therefore lives on the heap, shared with the step that adds the rows.
  const auto parent = std::make_shared<Link<Object>>();
  return List(size, *parent).With([parent, rows](Object&) {
    for (const Widget& row : rows) row.AddTo(**parent);
  });
}

Widget EmptyHint(const std::string& icon, std::string text) {
  return Column({Icon(icon, 64, kSoftInk.WithAlpha(0.35F)),
                 Label(std::move(text)).Width(340).FontSize(18).Ink(kSoftInk)})
      .At(kCentre);
}

Widget Strip(Widgets children, float height) {
  return Row(std::move(children))
      .Height(height)
      .Fill()
      .Padding(14, 0)
      .Spacing(10)
      .With(Backed(kLightPaper, 14));
}

Widget Tile(Vec2 size, Widgets content) {
  return Column(std::move(content))
      .Size(size.x, size.y)
      .Padding(12, 16)
      .Spacing(10)
      .With(Backed(kLightPaper));
}

Widget Nickname() {
  return Verbatim().Size(80, 36).Grow().TextAlign(Align::Start).Tune<Text>([](Text& text) {
    // A long nickname must not break into a second line, as the widget has a fixed height.
    text.wrap = false;
  });
}

Widget Badge(std::vector<Link<NotificationInidicator>>& badges) {
  return Box(kAlert, kRound)
      .Named("Badge")
      .Size(26, 26)
      .At(kTopRight, {6, -6})
      .Hidden()
      .Holding({Verbatim().Size(24, 24).FontSize(15).Ink(kWhite).At(kCentre)})
      .With([&badges](Object& self) {
        // Joins the indicator to its label once both exist. The list is captured by reference, so
        // it must still be there when the badge is built.
        badges.emplace_back(self.Add<NotificationInidicator>())->number = self.GetBelow<Text>();
      });
}

Widget Waiting(std::string text) {
  return Row({
      Art(Picture::Load("art/menu/wreath.svg"), {40, 40}).With(EachFrame([](Object& wreath) {
        // At 150 degrees a second, a turn takes 2.4 seconds. The remainder keeps the angle below
        // 360: after 10 seconds, 1500 becomes 60.
        wreath.localRotation = TurnZ(static_cast<float>(std::fmod(Time().unscaledNow * 150, 360)));
      })),
      Label(std::move(text)).Ink(kSoftInk),
  });
}

Widget Avatar(int avatar, PlayerColor color, float size) {
  return Art(Hub().loaders->colorLoader.GetAvatar(avatar).Coloured(Hub().GenColor(color)), Vec2(size));
}

Widget Medallion(const std::string& icon, Color color, float size) {
  // The icon takes 0.62 of the disc, so a disc of 100 holds an icon of 62.
  return Box(color, kRound).Size(size, size).Holding({Icon(icon, size * 0.62F, kLightPaper).At(kCentre)});
}

Widget::Step Backed(Color color, float radius) {
  // Captures by value, since the step runs after this function has returned.
  return [=](Object& self) {
    Panel& panel = self.Add<Panel>(color, radius);
    panel.border = 1.5F;
    panel.borderColor = Color::Hex(0xdccda8);
  };
}

}  // namespace commonwood::kit
