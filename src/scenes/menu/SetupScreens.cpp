/*
 * Builds the two set-ups of an online match, one against strangers and one with friends, and the
 * dialogs for choosing a friend. Both set-ups are a sheet with the same row of seats, and a flag
 * tells the seats which kind of opponent they are for. A seat holds all its possible looks at once
 * and links them to its Slot, whose active parts then decide the caption of the button that
 * changes the seat.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/setup/ConfigureMatch.h"
#include "menus/setup/ConfigureMatchFriends.h"
#include "menus/setup/FriendSelection.h"
#include "menus/setup/FriendSelectionItem.h"
#include "menus/setup/FriendSelectionSteam.h"
#include "menus/setup/Slot.h"
#include "scenes/menu/Screens.h"

namespace commonwood::kit {

namespace {

// Four seats of 200 and three gaps of 14 make 842, and the sheet's padding of 28 on either side
// makes 898, just within 900. A seat's own padding of 12 on either side leaves 176 inside.
constexpr float kSheetWidth = 900, kPortrait = 104, kInnerWidth = 176;

// The looks of a seat all lie in this same place, so only one of them should be active at a time.
Widget Sitter(Widget portrait, Widget caption) {
  return Column({std::move(portrait), std::move(caption).Size(kInnerWidth, 46)})
      .At(kTop, {0, 26})
      .Appearing({0, 6});
}

std::string NextStep(const Slot& seat) {
  // Has to be asked first: an empty seat shows no bot either, and would otherwise offer "Use a
  // bot". From there the captions go round, from a bot to a friend or player and from those back
  // to a bot.
  if (seat.Add->IsActive()) return "Add"_tr;
  if (!seat.Bot->IsActive()) return "Use a bot"_tr;
  return seat.isFriend ? "Use a friend"_tr : "Use a player"_tr;
}

Widget SeatLook(Slot& seat, int index) {
  // The index serves as colour and as avatar, so each seat has a face and a colour of its own.
  const auto color = static_cast<PlayerColor>(index);
  // Read from the controller on every frame, as the nickname may be set after this screen is
  // built.
  const auto showNickname = [](Object& label) { label.Get<Text>()->text = Menu().nickname; };
  return Tile(
      {200, 270},
      {
          Sitter(Avatar(index, color, kPortrait), Verbatim().With(EachFrame(showNickname))).Into(seat.Me),
          Sitter(Medallion("person", kPaperShade, kPortrait), Label("Empty seat"_tr).Ink(kSoftInk))
              .Into(seat.Add),
          Sitter(Medallion("bot", kSoftInk, kPortrait), Label("Bot"_tr)).Into(seat.Bot),
          Sitter(Avatar(index, color, kPortrait), Label("Opponent"_tr)).Into(seat.Enemy),
          Sitter(Avatar(index, color, kPortrait),
                 TileButton(
                     "ChooseFriend", {Verbatim().Size(kInnerWidth - 20, 36).Into(seat.nickname)},
                     [&seat] { seat.AskFriend(); }, kAccent))
              .Into(seat.Friend),
          PlainButton({}, [&seat] { seat.DoAction(); })
              .Named("ChangeSeat")
              .Size(kInnerWidth, 44)
              .FontSize(18)
              .At(kBottom, {0, -16})
              .Into(seat.b)
              .With(ShownWhen([&seat] { return !seat.mandatory; }))
              .With(Saying([&seat] { return NextStep(seat); })),
          IconButton(
              "close", [&seat] { seat.Close(); }, kPaperShade)
              .Named("EmptySeat")
              .Size(40, 40)
              .At(kTopRight, {-6, 6})
              .Into(seat.close),
      });
}

/// The player's own seat and the three others, of which the first can't be left empty.
template <class Setup>
Widget Seats(Setup& setup, bool forFriends) {
  return Row({}).Spacing(14).With([&setup, forFriends](Object& table) {
    // The order counts: index 0 becomes setup.me and the others are appended to setup.slots, so
    // slots[0] is seat 1, slots[1] is seat 2, and so on.
    for (int index = 0; index < kMaxSeats; ++index) {
      table.BuildChild("", [&](Object& self) {
        auto& seat = self.Add<Slot>();
        seat.me = index == 0;
        // Holds for seats 0 and 1, so a match has at least two. SeatLook hides the button that
        // changes the seat for both.
        seat.mandatory = index <= 1;
        seat.isFriend = forFriends;
        SeatLook(seat, index).Named(fmt::format("Seat{}", index)).BuildOn(self);
        (seat.me ? setup.me : setup.slots.emplace_back()) = seat;
      });
    }
  });
}

// The whole row is one button, so a click anywhere on it picks the friend.
Widget PickerRow(FriendSelectionItem& row) {
  return TileButton(
             "PickFriend",
             {Row({Medallion("person", kLeafGreen, 38), Nickname().Into(row.text)}).Size(420, 40)},
             [&row] { row.OnClick(); }, kLightPaper)
      .Height(58)
      .Fill();
}

template <class Picker>
Picker& AddFriendPicker(const MenuStage& stage, std::string name) {
  // The component comes first because the dialog is linked to its container. The dialog is then
  // built on this same hidden object, so that switching the picker's object on or off shows or
  // hides all of it.
  auto* picker = &stage.dialogs.AddHiddenChild("").Add<Picker>();
  picker->itemPrefab = RowTemplate(PickerRow);
  // Asked again while the dialog is in use, since the rows are made later from the template: the
  // hint stands in for them when there are none.
  const auto nobodyLeft = [picker] { return picker->container->OwnedChildren().empty(); };
  Modal(std::move(name), Sheet("Choose a friend"_tr, 520, [picker] { picker->Self().SetActive(false); },
                               {List({464, 330}, picker->container)
                                    .Holding({EmptyHint("friends", "All your friends have a seat already."_tr)
                                                  .With(ShownWhen(nobodyLeft))})}))
      .BuildOn(picker->Self());
  return *picker;
}

void AddQuickMatchSetup(const MenuStage& stage) {
  Object& screen = stage.AddScreen(MenuGuiController::kNetworkSetup, "QuickMatchSetup");
  auto* setup = &screen.Add<ConfigureMatch>();
  // The button has no condition here, whereas the set-up with friends keeps its button unusable
  // until CanStart agrees.
  Sheet("Quick match"_tr, kSheetWidth, [setup] { setup->Back(); },
        {Seats(*setup, false),
         PrimaryButton("Find opponents"_tr, [setup] { setup->StartGame(); }).Size(320, 50)})
      .AddTo(screen);
}

void AddFriendsSetup(const MenuStage& stage) {
  Object& screen = stage.AddScreen(MenuGuiController::kFriendsSetup, "FriendsSetup");
  auto* setup = &screen.Add<ConfigureMatchFriends>();
  Sheet("With friends"_tr, kSheetWidth, [setup] { setup->Back(); },
        {
            Seats(*setup, true),
            PrimaryButton(
                "Send invitations"_tr, [setup] { setup->StartGame(); }, "mail")
                .Size(320, 50)
                .With(UsableWhen([setup] { return setup->CanStart(); })),
        })
      .AddTo(screen);
}

}  // namespace

void AddOnlineSetups(const MenuStage& stage) {
  AddQuickMatchSetup(stage);
  AddFriendsSetup(stage);
  // Both pickers have the same look and differ in their component. Only this one is linked to the
  // controller here.
  stage.gui.friendSelectionPanel = AddFriendPicker<FriendSelection>(stage, "FriendPicker");
  AddFriendPicker<FriendSelectionSteam>(stage, "SteamFriendPicker");
}

}  // namespace commonwood::kit
