/*
 * Builds the friends page, the invitations button with its dialog, and the notice for full slots.
 * Into links the widgets to fields of the menu's controllers, which use the linked texts and
 * containers later, while the steps that run each frame read shared state and decide what shows.
 * Friend, request and invitation rows are handed over as templates, so one builder serves any
 * number of rows. Most lambdas hold a reference or pointer to a controller or row, which therefore
 * has to outlive the widgets.
 */
#include "content/RegionLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "localization/Translate.h"
#include "localization/localizeUIText.h"
#include "match/MainController.h"
#include "menus/Options.h"
#include "menus/controls/CheckConnection.h"
#include "menus/social/FriendGUI.h"
#include "menus/social/InvitationGUI.h"
#include "online/SocketsController.h"
#include "scenes/menu/Screens.h"

namespace commonwood::kit {

namespace {

constexpr std::size_t kIdLimit = 16;  // Leaves room for the blanks that come along with a pasted id.

Widget SmallButton(const std::string& icon, std::string name, Action onClick, Color face = kPaperShade) {
  return IconButton(icon, std::move(onClick), face).Named(std::move(name)).Size(42, 42);
}

Widget Caption(std::string text) {
  return Note(std::move(text)).Size(300, 26).Fill().TextAlign(Align::Start);
}

// Ending a friendship takes two clicks in two places.
Widget FriendRow(FriendGUI& row) {
  // The confirm button is looked up at the click, since it doesn't exist yet when this lambda is
  // made. A second click on the trash icon hides it again. The result of Find is used without a
  // check, so the name must match the one given below.
  const auto ask = [&row] {
    Object& confirm = *row.Self().Find("ConfirmRemove");
    confirm.SetActive(!confirm.IsActive());
  };
  return Strip({
      Medallion("person", kLeafGreen, 38),
      Nickname().Into(row.nickname),
      PlainButton("Remove"_tr, [&row] { row.Refuse(); })
          .Named("ConfirmRemove")
          .Size(130, 42)
          .FontSize(18)
          .Ink(kAlert)
          .Hidden()
          .Appearing({12, 0}),
      SmallButton("trash", "RemoveFriend", ask),
  });
}

// Refusing a request takes a single click, though it calls the same Refuse that FriendRow keeps
// behind its hidden button.
Widget RequestRow(FriendGUI& row) {
  return Strip({
      Medallion("plus", kAlert, 38),
      Nickname().Into(row.nickname),
      SmallButton(
          "check", "AcceptFriend", [&row] { row.Accept(); }, kAccent),
      SmallButton("close", "RefuseFriend", [&row] { row.Refuse(); }),
  });
}

Widget InvitationRow(InvitationGUI& row) {
  // Looks the region up from row.world each frame, so the row may get its world after it is built.
  // A world without a region leaves the line blank.
  const auto showWorld = [&row](Object& self) {
    const Region* region = Hub().regionLoader->GetRegion(row.world);
    self.Get<Text>()->text = region ? Translate::Text(region->nombre) : "";
  };
  return Strip(
      {
          Medallion("mail", kLeafGreen, 44),
          Column({
                     Nickname().Size(240, 30).Grow(0).Into(row.nombre),
                     Verbatim()
                         .Size(240, 22)
                         .FontSize(kNoteSize)
                         .Ink(kSoftInk)
                         .TextAlign(Align::Start)
                         .With(EachFrame(showWorld)),
                 })
              .Spacing(0)
              .Aligned(Align::Centre, Align::Start)
              .Grow(),
          PrimaryButton("Join"_tr, [&row] { row.Accept(); })
              .Named("AcceptInvitation")
              .Size(150, 44)
              .With(Adding<CheckConnection>()),
          SmallButton("close", "RefuseInvitation", [&row] { row.Reject(); }),
      },
      72);
}

Widget AddFriendForm(Options& options) {
  // Searches at the time of use because the field is built after this lambda. It goes by type and
  // not by name, so a second InputField below the same object would make the result ambiguous.
  const auto field = [&options] { return options.Self().GetBelow<InputField>(); };
  const auto send = [&options, field] {
    // Leaving before the field is touched keeps the typed id in place for another try once the
    // server is connected.
    if (!Server().connected()) return;
    // Takes the id and empties the field in one step. AddFriend gets no argument, so the target
    // has to be set before the call.
    options.target = std::exchange(field()->text, {});
    options.AddFriend();
  };
  const auto namePending = [](Object& self) {
    std::string names;
    // The separator goes in front of every name but the first: "Ann" and "Bo" become "Ann, Bo".
    for (const auto& asked : Menu().friendsPending) names += (names.empty() ? "" : ", ") + asked.nickname;
    // The names go to the localizer and not into the text itself, which holds a translated
    // sentence around %P%.
    self.Get<localizeUIText>()->name = names;
    // Only the opacity changes, so the note stays active and this step can bring it back when
    // someone is asked.
    self.opacity = names.empty() ? 0 : 1;
  };
  // Submitting the field and pressing the button run the same send, so both get the connection
  // check and both clear the field.
  return Tile(
      {340, 236},
      {
          Label("Add a friend"_tr).Size(300, 30),
          Field("Their player ID"_tr, kIdLimit)
              .Named("FriendIdField")
              .Size(300, 50)
              .Tune<InputField>(
                  [send](InputField& input) { input.onSubmit = [send](const std::string&) { send(); }; }),
          PrimaryButton("Send request"_tr, send)
              .Named("AddFriend")
              .Size(300, 50)
              .With(Adding<CheckConnection>()),
          Note("Waiting for %P% to answer"_tr).Named("Pending").Size(300, 40).With(EachFrame(namePending)),
      });
}

Widget IdentityCard(Options& options) {
  // The id row and its hint use this condition and the last note uses its opposite, so the card
  // shows either the id or the reason why there is none.
  const auto hasId = [] { return !Hub().friendId.empty(); };
  return Tile({340, 178},
              {
                  Verbatim().Size(300, 32).Into(options.nicknameTwo),
                  Row({Verbatim().Size(190, 40).FontSize(26).Ink(kLeafGreen).Into(options.FriendIdTwo),
                       CopyIdButton()})
                      .With(ShownWhen(hasId)),
                  Note("Friends find you by this player ID."_tr).Size(300, 40).With(ShownWhen(hasId)),
                  Note("You get your player ID once the server can be reached."_tr)
                      .Size(300, 70)
                      .With(ShownWhen(std::not_fn(hasId))),
              })
      .Spacing(6);
}

Widget FriendsList(Options& options) {
  // Takes the link by reference and follows it when asked. The links are filled by Into further
  // down, so reading them while the page is being built would be too early.
  const auto hasRows = [](const Link<Object>& rows) { return !rows->OwnedChildren().empty(); };
  const auto hasRequests = [&options, hasRows] { return hasRows(options.FriendsRequestContainer); };
  const auto hasFriends = [&options, hasRows] { return hasRows(options.FriendsContainer); };
  // The hint for an empty list needs both containers to be empty; a single request is enough to
  // hide it.
  return ListOf({440, 428},
                {
                    Caption("Friend requests"_tr).With(ShownWhen(hasRequests)),
                    Column({})
                        .Spacing(8)
                        .Fill()
                        .Into(options.FriendsRequestContainer)
                        .With(ShownWhen(hasRequests)),
                    Caption("Your friends"_tr).With(ShownWhen(hasFriends)),
                    Column({}).Spacing(8).Fill().Into(options.FriendsContainer),
                })
      .Holding({EmptyHint("friends", "A tree grows best in company. Add a friend by their player ID."_tr)
                    .With(ShownWhen([=] { return !hasRequests() && !hasFriends(); }))});
}

}  // namespace

Widget CopyIdButton() {
  // Shared by the click and the pill's condition, which both outlive this function. The start lies
  // far in the past: with 0 the pill would show during the first 1.5 seconds of the clock. A click
  // at 10.0 shows it until 11.5.
  const auto copiedAt = std::make_shared<double>(-1e9);
  const auto copy = [copiedAt] {
    App().screen.SetClipboard(Hub().friendId);
    *copiedAt = Time().unscaledNow;
  };
  return SmallButton("copy", "CopyId", copy)
      .Holding({Pill({Note("Copied"_tr).Ink(kPaper)})
                    .Padding(14, 5)
                    .At(kTop, {0, -38})
                    .Appearing({0, 8})
                    .With(ShownWhen([copiedAt] { return Time().unscaledNow - *copiedAt < 1.5; }))});
}

Widget FriendsPage(Options& options) {
  options.friendPrefab = RowTemplate(FriendRow);
  options.requestPrefab = RowTemplate(RequestRow);
  return Sheet(
      "Friends"_tr, 860, [] { Menu().ToMainMenu(); },
      {Row({Column({IdentityCard(options), AddFriendForm(options)}).Spacing(14), FriendsList(options)})
           .Spacing(20)});
}

Widget InvitationsButton(MenuGuiController& gui, Color face) {
  // The panel is read at the click, so this button may be built before AddInvitations has filled
  // the link.
  const auto open = [&gui] {
    gui.invitationPanel->SetActive(true);
    gui.AskSocial();
  };
  return IconButton("mail", open, face).Named("Invitations").Holding({Badge(gui.invitesIndicators)});
}

void AddInvitations(const MenuStage& stage) {
  // The lambdas below copy this pointer, so they depend on the controller and not on the stage,
  // which may be gone by the time they run.
  MenuGuiController* gui = &stage.gui;
  gui->invitationPrefab = RowTemplate(InvitationRow);
  Modal(
      "InvitationPanel",
      Sheet(
          "Invitations"_tr, 660, [gui] { gui->invitationPanel->SetActive(false); },
          {List({604, 330}, gui->invitesContainer)
               .Holding({EmptyHint("mail", "When a friend invites you to a match, you will find it here."_tr)
                             .With(ShownWhen(
                                 [gui] { return gui->invitesContainer->OwnedChildren().empty(); }))})}))
      .Into(gui->invitationPanel)
      .AddTo(stage.dialogs);

  Notice("NoEmptySlot", "No free slot"_tr,
         "All three of your slots hold a match. Finish or delete one to make room."_tr)
      .Into(gui->NoEmptySlotPanel)
      .AddTo(stage.dialogs);
}

}  // namespace commonwood::kit
