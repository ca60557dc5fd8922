// The questions and warnings that interrupt a turn.
#include "board/PlayerController.h"
#include "content/Sounds.h"
#include "engine/ui/Image.h"
#include "localization/Translate.h"
#include "localization/localizeUIText.h"
#include "match/MainController.h"
#include "menus/PlaySound.h"
#include "presentation/JokerDecision.h"
#include "presentation/SpiritPlaceHolderScript.h"
#include "rules/Game.h"
#include "scenes/match/hud/HudParts.h"

namespace commonwood {
namespace {

using namespace kit;

// The tile passes item to the controller, while variant only picks the icon and the label; the
// caller has to keep the two in step.
Widget JokerChoice(InGameGuiController& gui, std::string name, cardItem item, PieceVariant variant) {
  Widget piece = Art(PieceIcon(variant), {76, 76}).With(EachFrame([](Object& self) {
    // The dialogs can stand before there is a player controller, so the colour is applied from the
    // frame in which one exists and follows the player's colour from then on.
    if (!Hub().playerController) return;
    Picture& picture = self.Get<Image>()->picture;
    picture = picture.Coloured(Hub().GenColor(Hub().playerController->GetPlayer().color));
  }));
  // The same green disc as the count of pieces to place, which it foretells.
  Widget earned = Box(kDeepGreen, kRound)
                      .Named("Earned")
                      .Size(34, 34)
                      .At(kTopRight, {-5, 5})
                      .Holding({Verbatim().FontSize(19).Ink(kPaper).Stretch()});
  return TileButton(
             std::move(name),
             {std::move(piece), Label(PieceName(variant)).FontSize(18).Size(104, 28), std::move(earned)},
             [&gui, item] { gui.JokerChoosen(static_cast<int>(item)); }, kPaperShade)
      .Size(120, 136);
}

/// Its way back is the way out when no piece can be chosen.
Widget JokerPanel(InGameGuiController& gui) {
  // JokerDecision gets its options in the order of this row: branch, leaf, bud, flower.
  Widget choices = Row({
      JokerChoice(gui, "JokerBranch", cardItem::branch, kOwnBranch),
      JokerChoice(gui, "JokerLeaf", cardItem::leaf, kLeaf),
      JokerChoice(gui, "JokerBud", cardItem::bud, kBud),
      JokerChoice(gui, "JokerFlower", cardItem::flower, kCommonFlower),
  });
  return Modal(
             "JokerDecision",
             Paper({
                 Heading("Which piece?"_tr).Size(440, 46),
                 Label(
                     "Your cards will count as the piece you choose. The number shows how many you get to place."_tr)
                     .Width(440)
                     .Ink(kSoftInk)
                     .Named("Explanation"),
                 std::move(choices).Named("Choices"),
                 Label("The tree has no room for a piece that these cards could earn."_tr)
                     .Width(400)
                     .Named("None"),
                 PlainButton(
                     "Back"_tr, [&gui] { gui.Back(); }, "back")
                     .Named("JokerBack"),
             }))
      .Into(gui.jokerDecision)
      .With([](Object& self) {
        // Runs on the built panel, because Find needs the named children. options and earnings
        // grow together, so equal indices belong to the same tile, and each child of "Choices" has
        // to hold an "Earned" disc.
        auto& decision = self.Add<JokerDecision>();
        for (Object* choice : self.Find("Choices")->Children()) {
          decision.options.emplace_back(choice);
          decision.earnings.emplace_back(choice->Find("Earned")->GetBelow<Text>());
        }
        decision.explanation = self.Find("Explanation")->Get<Text>();
        decision.noOptions = self.Find("None");
      });
}

Widget ErrorPanel(InGameGuiController& gui, std::string name, std::string explanation) {
  Widget onward = PrimaryButton("Go on"_tr, [&gui] { gui.DismissError(); }).Named("ErrorContinue");
  return Alert(std::move(name), "warning", "Not enough room"_tr, std::move(explanation), {std::move(onward)})
      .With([](Object& self) { self.Add<PlaySound>(kSoundRefusal, true); })
      .Into(gui.errorPanels);
}

Widget Reminder(InGameGuiController& gui) {
  // Ending the turn takes both calls, the dismissal first; "Go back" makes only the first of them.
  const auto finish = [&gui] {
    gui.DismissReminder();
    gui.ConfirmPlace();
  };
  // A flute wakes both figures, and one of them may have been used already.
  const auto speakOfTheWaiting = [](Object& self) {
    // The count is read in each frame: at 2 both texts take the plural form, and once one spirit
    // is used and it falls to 1 they return to the singular.
    const int waiting = Hub().gameController->WaitingSpirits();
    // "Title" and "Body" are the names that Alert gives its texts. The new wording goes in as a
    // key, so it still passes through translation.
    self.Find("Title")->Get<localizeUIText>()->SetKey(
        ForCount(waiting, "A spirit is waiting"_tr, "Two spirits are waiting"_tr));
    self.Find("Body")->Get<localizeUIText>()->SetKey(
        ForCount(waiting, "You have woken a spirit. Click it before you end your turn to use its power."_tr,
                 "You have woken two spirits. Click them before you end your turn to use their powers."_tr));
  };
  // These singular texts stand until the first frame sets them anew. The panel is linked twice, on
  // its own and in gui.panels, where the panel of pieces to place goes too.
  return Alert("Reminder", "sparkle", "A spirit is waiting"_tr,
               "You have woken a spirit. Click it before you end your turn to use its power."_tr,
               {PlainButton("End turn"_tr, finish).Named("ReminderFinish").Width(210),
                PrimaryButton("Go back"_tr, [&gui] { gui.DismissReminder(); })
                    .Named("ReminderBack")
                    .Width(210)})
      .With(EachFrame(speakOfTheWaiting))
      .Into(gui.Recordatorio)
      .Into(gui.panels);
}

Widget SpiritMessage(InGameGuiController& gui) {
  // The label is empty and the button has no handler here; both are handed over to gui.spirit
  // below.
  return Modal("SpiritMessage", Paper({Label({}).Width(420), PrimaryButton("Go on"_tr, {})}))
      .With([&gui](Object& self) {
        gui.spirit = self.Add<SpiritPlaceHolderScript>();
        // The lookup goes by type and the button's caption is text as well, so the label has to
        // stay ahead of the button.
        gui.spirit->text = self.GetBelow<Text>();
        gui.spirit->b = self.GetBelow<Button>();
      });
}

}  // namespace

void BuildTurnDialogs(Object& canvas, InGameGuiController& gui) {
  // The three error panels enter gui.errorPanels in this order, and the connection alert goes into
  // the same place, so whatever picks one by position depends on the order of building.
  Layer(
      "TurnDialogs",
      {
          JokerPanel(gui),
          ErrorPanel(gui, "SpiritError", "There is no room for the dryad's extra piece."_tr),
          ErrorPanel(gui, "CountError",
                     "Your cards earn more pieces than you can place. The rest are lost."_tr),
          ErrorPanel(
              gui, "BothErrors",
              "Your cards earn more pieces than you can place, and the dryad's extra piece won't fit either."_tr),
          Reminder(gui),
          SpiritMessage(gui),
      })
      .AddTo(canvas);
}

}  // namespace commonwood
