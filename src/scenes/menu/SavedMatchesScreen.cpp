/*
 * Builds the screen of saved matches and the looks of its two kinds of card, an empty slot and a
 * filled one. No card is made here: the controller is given the row as a container and two
 * templates, each of which adds a MatchGUI and builds the look around it. The buttons call back
 * into that slot, and a filled card also follows its status.
 */
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "menus/slots/MatchGUI.h"
#include "menus/slots/SalaPlayer.h"
#include "menus/social/HideIfNoFriends.h"
#include "scenes/menu/Screens.h"

namespace commonwood::kit {

namespace {

// Shared by both kinds of card and by the question that covers one, so that the cover fits exactly
// and the row keeps its height.
constexpr Vec2 kSlotSize{280, 340};

Widget Wide(Widget button) { return std::move(button).Size(244, 50); }

// Holds both looks of a seat, a player's and a bot's, and gives the SalaPlayer links to their
// parts so that it can choose between them.
Widget SeatRow(SalaPlayer& seat) {
  return Row({
                 Medallion("person", kLeafGreen, 36).Into(seat.playerIcon),
                 Nickname().Into(seat.nickname),
                 Row({Medallion("bot", kSoftInk, 36), Label("Bot"_tr).Ink(kSoftInk)})
                     .Spacing(10)
                     .Into(seat.botIcon),
             })
      .Size(230, 38)
      .Spacing(10)
      .Aligned(Align::Start, Align::Centre);
}

Widget EmptySlot(MatchGUI& slot) {
  // The component governs the button for a match with friends, which is set as its target below.
  // The button for adding a friend is its counterpart and shows only while the list of friends is
  // empty.
  auto& friendsOnly = slot.Self().Add<HideIfNoFriends>();
  return Tile(kSlotSize,
              {
                  Art(Picture::Load("art/menu/sapling.svg"), {150, 120}).Grow(),
                  Label("Room for a new match"_tr).Size(244, 52).Ink(kSoftInk),
                  Wide(PrimaryButton(
                           "With friends"_tr, [&slot] { slot.WithFriends(); }, "friends"))
                      .Into(friendsOnly.target),
                  Wide(PlainButton(
                           "Add a friend"_tr, [] { ShowOptions(OptionsPage::Friends); }, "plus"))
                      .With(ShownWhen([] { return Menu().GetFriends().empty(); })),
                  Wide(PlainButton(
                      "Quick match"_tr, [&slot] { slot.QuickMatch(); }, "sparkle")),
              })
      .Named("EmptySlot")
      .Appearing({0, 0});
}

std::string Explanation(MatchGUI::Status status) {
  switch (status) {
    case MatchGUI::Status::Asking: return "Asking the server…"_tr;
    case MatchGUI::Status::NoAnswer: return "The server has not answered."_tr;
    // Listed ends up here too, but FilledSlot hides the note in that state.
    default: return "The server no longer has this match."_tr;
  }
}

/// Covers the slot with the question whether its match should really go.
Widget DeleteQuestion(MatchGUI& slot) {
  // The cover takes the pointer itself, so the card's own buttons can't be pressed while the
  // question is open. Opening and keeping both find it by its name, which must therefore stay the
  // same in all three places.
  return Tile(kSlotSize,
              {
                  Medallion("trash", kAlert, 56),
                  Label("Delete this match from your slots?"_tr).Size(244, 84).Grow(),
                  Wide(PlainButton("Delete"_tr, [&slot] { slot.Delete(); })).Named("ConfirmDelete"),
                  Wide(PrimaryButton("Keep it"_tr,
                                     [&slot] { slot.Self().Find("DeleteQuestion")->SetActive(false); })),
              })
      .Named("DeleteQuestion")
      .At(kCentre)
      .Hidden()
      .Appearing({0, 0})
      .Tune<Panel>([](Panel& cover) { cover.raycastTarget = true; });
}

Widget FilledSlot(MatchGUI& slot) {
  // The seats aren't known yet, so the slot gets a template for its rows and, below, the column to
  // put them in.
  slot.seatPrefab = RowTemplate(SeatRow);
  // Decides between two states of the card: a listed match can be resumed, and any other shows the
  // explanation instead. Deleting doesn't depend on it, so a match that the server no longer has
  // can still be cleared away.
  const auto listed = [&slot] { return slot.status == MatchGUI::Status::Listed; };
  return Tile(
             kSlotSize,
             {
                 Verbatim().Size(244, 26).FontSize(kNoteSize).Ink(kSoftInk).Into(slot.hora),
                 Column({}).Size(244, 130).Spacing(6).Grow().Into(slot.container),
                 Note({})
                     .Size(230, 110)
                     .At(kTop, {0, 50})
                     .With(ShownWhen(std::not_fn(listed)))
                     .With(Saying([&slot] { return Explanation(slot.status); })),
                 Wide(PrimaryButton(
                          "Resume"_tr, [&slot] { slot.OnClick(); }, "play"))
                     .With(UsableWhen(listed)),
                 Wide(PlainButton(
                     "Delete"_tr, [&slot] { slot.Self().Find("DeleteQuestion")->SetActive(true); }, "trash")),
                 DeleteQuestion(slot),
             })
      .Named("FilledSlot");
}

}  // namespace

void AddSavedMatches(const MenuStage& stage) {
  MenuGuiController* gui = &stage.gui;
  // Despite its name, matchButtons is the template of an empty slot; matchPrefab is that of a
  // filled one.
  gui->matchButtons = RowTemplate(EmptySlot);
  gui->matchPrefab = RowTemplate(FilledSlot);
  // The width has room for three cards: 3 times 280 and two gaps of 16 make 872, and the sheet's
  // padding of 28 on either side makes 928.
  Sheet("Your matches"_tr, 930, [gui] { gui->ToMainMenu(); },
        {
            InvitationsButton(*gui, kPaperShade).At(kTopRight, {-22, 22}),
            Row({}).Height(kSlotSize.y).Spacing(16).Into(gui->containerPartidas),
        })
      .AddTo(stage.AddScreen(MenuGuiController::kSavedMatches, "SavedMatches"));
}

}  // namespace commonwood::kit
