/*
 * Builds the title screen, with the main buttons, the login's panels and the corner buttons, and
 * the dialogs that tell of a connection that is missing or lost. Small functions describe the
 * widgets, and the two outside the unnamed namespace hang them on the stage. What the controller
 * shows or hides later is stored in its links with Into, so the buttons and panels start hidden
 * and wait for it. The title screen dereferences the controller's options, so those must be set
 * before it is built.
 */
#include "engine/ui/InputField.h"
#include "localization/localizeUIText.h"
#include "match/MainController.h"
#include "menus/Options.h"
#include "menus/Typed.h"
#include "menus/controls/DisconnectButton.h"
#include "menus/controls/HideOnMovile.h"
#include "scenes/menu/Screens.h"

namespace commonwood::kit {

namespace {

/// Lets the player type into the field at once.
class TakesKeyboard : public Component {
 public:
  // Looks the field up at each enabling, so a panel that is shown again takes the keyboard again.
  // The component belongs on an object that has an InputField to be found by GetBelow.
  void OnEnable() override { Self().GetBelow<InputField>()->Focus(); }
};

/// Under the title, where the main menu's buttons and the login's panels take turns.
Widget UnderTitle(Widget widget) { return std::move(widget).At(kCentre, {kBesideTree, 72}).Appearing(); }

Widget Large(Widget button) { return std::move(button).Size(320, 58).FontSize(23); }

// Both kinds of match start at the same world selection, and only the flag tells them apart: true
// for "Play", false for "Play online".
Widget MenuButtons(MenuGuiController* gui) {
  const auto toNearbyGames = [gui] {
    gui->ToLocalGame();
    gui->ToLobbyList();
  };
  return Column({
                    Large(PrimaryButton(
                        "Play"_tr, [gui] { gui->toWorldSelection(true); }, "play")),
                    Large(PlainButton(
                        "Play online"_tr, [gui] { gui->toWorldSelection(false); }, "globe")),
                    Large(PlainButton("Local play"_tr, toNearbyGames, "wifi")),
                    Large(PlainButton(
                        "Tutorial"_tr, [gui] { gui->StartTutorial(); }, "book")),
                })
      .Spacing(14);
}

// The badge adds itself to the list of indicators in gui.options, so that list must exist by now.
Widget CornerButtons(MenuGuiController& gui) {
  return Row({
      InvitationsButton(gui, kPaper),
      IconButton("friends", [] { ShowOptions(OptionsPage::Friends); })
          .Named("Friends")
          .Holding({Badge(gui.options->indicators)}),
      IconButton("gear", [] { ShowOptions(OptionsPage::Settings); }).Named("Options"),
  });
}

// Hands its two labels to the options and calls ShowIdentity on every frame, so that a name or an
// id that comes after the menu was built still appears. The id's label stays away while the hub
// has no id.
Widget PlayerChip(Options& options) {
  return Pill({
                  Icon("person", 24, kAccent),
                  Verbatim().Ink(kPaper).Into(options.nicknameThree),
                  Verbatim()
                      .FontSize(kNoteSize)
                      .Ink(kPaper.WithAlpha(0.65F))
                      .Into(options.FriendIdThree)
                      .With(ShownWhen([] { return !Hub().friendId.empty(); })),
              })
      .With(EachFrame([&options](Object&) { options.ShowIdentity(); }));
}

Widget NewPlayerPanel(MenuGuiController* gui) {
  // Reads the panel through gui->newPlayer, which AddMainMenu links to this very panel. The link
  // is not yet set to it while this function runs, so the lookup has to wait until the lambda is
  // called.
  const auto typed = [gui] { return Trimmed(gui->newPlayer->GetBelow<InputField>()->text); };
  // Only a confirmed name is handed over, or a connection that came up would register half of one.
  const auto confirm = [gui, typed] {
    // SetNickName takes no argument, so the name must be in the controller before the call.
    gui->nickname = typed();
    gui->SetNickName();
  };
  return Paper({
                   Heading("Welcome!"_tr).Size(360, 44),
                   Label("What shall the wood call you?"_tr).Size(360, 28).Ink(kSoftInk),
                   Field("Your nickname"_tr, kNicknameLimit)
                       .Named("NicknameField")
                       .Size(320, 50)
                       .Tune<InputField>([confirm](InputField& field) {
                         // The text that the field passes is ignored in favour of typed(), so that
                         // submitting the field and pressing the button hand over the same trimmed
                         // name.
                         field.onSubmit = [confirm](const std::string&) { confirm(); };
                       })
                       .With(Adding<TakesKeyboard>()),
                   PrimaryButton("Continue"_tr, confirm).Size(320, 50).With(UsableWhen([typed] {
                     // Tests the trimmed text, so a name of nothing but spaces leaves the button
                     // unusable.
                     return !typed().empty();
                   })),
                   LanguageChooser(),
               })
      .Named("NewPlayer");
}

/// One of the two accounts, and the button that keeps it and deletes the other.
Widget AccountChoice(MenuGuiController* gui, bool stored) {
  using Account = BDController::Friend;
  // The account is chosen at each call and returned by reference, so the texts follow when the
  // controller's accounts change. With `stored` true this is storedAccount and `lost` is
  // deviceAccount; with false they swap.
  const auto kept = [gui, stored]() -> const Account& {
    return stored ? gui->storedAccount : gui->deviceAccount;
  };
  const auto lost = [gui, stored]() -> const Account& {
    return stored ? gui->deviceAccount : gui->storedAccount;
  };
  // Fills in the %P% of a translated text on every frame, as the accounts may become known only
  // after the menu is built.
  const auto naming = [](std::function<std::string()> name) {
    return EachFrame([name](Object& self) { self.GetBelow<localizeUIText>()->name = name(); });
  };
  // The flag names the side that stays: true keeps the sign-in's account, false the device's.
  const auto keep = [gui, stored] { gui->DoOverride(stored); };
  Widget button = stored ? PrimaryButton("Keep %P%"_tr, keep) : PlainButton("Keep %P%"_tr, keep);
  return Column({
                    Note(stored ? "With your sign-in"_tr : "On this device"_tr).Size(220, 24),
                    Verbatim().FontSize(24).Size(220, 34).With(
                        EachFrame([kept](Object& self) { self.Get<Text>()->text = kept().nickname; })),
                    Note("Player ID: %P%"_tr).Size(220, 24).With(naming([kept] { return kept().id; })),
                    std::move(button)
                        .Named(stored ? "KeepStored" : "KeepDevice")
                        .Size(220, 50)
                        .With(naming([kept] { return kept().nickname; })),
                    Note("Deletes %P% for good"_tr).Width(220).Ink(kAlert).With(naming([lost] {
                      // Gives a text such as "Ada (42)". Two accounts may share a nickname, and
                      // then only the id tells which one is deleted.
                      return fmt::format("{} ({})", lost().nickname, lost().id);
                    })),
                })
      .Spacing(6);
}

// Builds the same choice for both values of `stored`, so the account that one side keeps is the
// one that the other side warns about.
Widget AccountPanel(MenuGuiController* gui) {
  return Paper(
             {
                 Heading("Two accounts"_tr).Size(460, 44),
                 Label(
                     "Your sign-in and this device each have an account on the server. Keep one: the other is deleted for good."_tr)
                     .Width(460)
                     .Ink(kSoftInk),
                 Row({AccountChoice(gui, true), AccountChoice(gui, false)}).Spacing(20),
             })
      .Named("AskMenu");
}

}  // namespace

// The buttons, the new player's panel, the choice of accounts and the waiting note share one place
// and start hidden, so the controller has to show one at a time through its links. The title and
// the quit button lie outside them and stay while they change.
void AddMainMenu(const MenuStage& stage) {
  // The callbacks keep this pointer and not the stage, which is gone once the scene is built.
  MenuGuiController* gui = &stage.gui;
  Layer("Title",
        {
            Art(Picture::Load("art/menu/title.svg"), {560, 160})
                .At(kCentre, {kBesideTree, -208})
                .Appearing({0, -16}),
            Layer("Buttons",
                  {
                      UnderTitle(MenuButtons(gui)),
                      CornerButtons(*gui).At(kTopRight, {-78, 18}).Appearing({0, -16}),
                      PlayerChip(*gui->options).At(kBottomLeft, {20, -18}).Appearing(),
                  })
                .Hidden()
                .Into(gui->menu),
            UnderTitle(NewPlayerPanel(gui)).Hidden().Into(gui->newPlayer),
            UnderTitle(AccountPanel(gui)).Hidden().Into(gui->askMenu),
            UnderTitle(Paper({Waiting("Signing in…"_tr)}))
                .Named("WaitingServer")
                .Hidden()
                .Into(gui->waitingServer),
            IconButton("power", [gui] { gui->Close(); })
                .Named("Quit")
                .At(kTopRight, {-20, 18})
                .With(Adding<HideOnMovile>()),
        })
      .AddTo(stage.AddScreen(MenuGuiController::kMainMenu, "MainMenu"));
}

// The dialogs come in two sorts. Those about play that can't start have links of their own and
// offer the bots, while the time-out and the disconnection take places in the controller's canvas
// array, like screens, though they hang under the dialogs.
void AddConnectionMessages(const MenuStage& stage) {
  MenuGuiController* gui = &stage.gui;
  // Where online play can't be had, the bots are the way on.
  const auto offline = [&stage, gui](const char* name, std::string title, std::string text,
                                     Link<Object>& message) {
    // The link is captured by reference, since it is set only when the dialog is built below. Each
    // of the three dialogs thus hides itself before the main menu returns.
    const auto back = [gui, &message] {
      message->SetActive(false);
      gui->ToMainMenu();
    };
    Message(name, std::move(title), std::move(text),
            {PlainButton("Back"_tr, back),
             PrimaryButton("Play against bots"_tr, [gui] { gui->ConfigureSoloMode(); })})
        .Into(message)
        .AddTo(stage.dialogs);
  };
  offline("NoServer", "No connection"_tr,
          "The server can't be reached just now. The bots are always up for a match."_tr,
          gui->serverConnection);
  offline("NoKey", "Online play is off"_tr,
          "This device can't keep the key that proves who you are. Restart once its folder is writable."_tr,
          gui->noKey);
  offline(
      "OldMatches", "Online play is off"_tr,
      "The matches that this device saved for its earlier account can't be kept aside yet. Try again once the game's folder can be written to."_tr,
      gui->oldMatches);

  // Without an action of its own, this notice is merely closed by its button.
  Notice("TimeOut", "Connection lost"_tr, "The server took too long to answer. Please try again."_tr)
      .Into(gui->canvas[MenuGuiController::kTimeOut])
      .AddTo(stage.dialogs);

  // The DisconnectButton is added to the controller's own object for the sake of its OnClick. Both
  // captures refer to the objects themselves and not to the stage, so they hold after the build.
  const auto giveUp = [&dialogs = stage.dialogs, &button = gui->Self().Add<DisconnectButton>()] {
    // The notice has hidden itself by now; the loop also closes whatever other dialog was open
    // when the connection went.
    for (Object* dialog : dialogs.Children()) dialog->SetActive(false);
    button.OnClick();
  };
  Notice("Disconnected", "Connection lost"_tr, "The connection to the server has been lost."_tr, giveUp)
      .Into(gui->canvas[MenuGuiController::kDisconnected])
      .AddTo(stage.dialogs);
}

}  // namespace commonwood::kit
