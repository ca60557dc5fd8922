// Tours of everything that a player can be shown, with the proofreader watching.
#include "driver/Autoplayer.h"
#include "localization/Proofreader.h"
#include "localization/Translate.h"
#include "match/SaveController.h"
#include "menus/MenuGuiController.h"
#include "menus/Notices.h"
#include "menus/lobby/PlayerLeftPanel.h"
#include "presentation/DinamicText.h"
#include "presentation/InputController.h"
#include "rules/AtTheTable.h"
#include "tutorial/Pupil.h"

namespace commonwood {
namespace {

// Given to players in these tours so that texts with a name in them are recognised by the
// proofreader and measured at their longest.
constexpr const char* kName = Proofreader::kNickname;

class MenuTour : public testing::Test {
 protected:
  // Numbers the pictures by test and stop, such as "Alone01", so a button visited twice gets two
  // names.
  void Visit(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
      game.Click(button);
      reader.Look(
          fmt::format("{}{:02}", testing::UnitTest::GetInstance()->current_test_info()->name(), ++stops));
    }
  }

  // Opens a panel directly instead of causing the event that would, and leaves it inactive
  // whatever it was before.
  void Glance(const Link<Object>& panel) {
    panel->SetActive(true);
    reader.Look(panel->name);
    panel->SetActive(false);
  }

  driver::GameDriver game;
  // Declared after the game, so it is destroyed first and can still take its callback off.
  Proofreader reader{game};
  int stops = 0;
};

TEST_F(MenuTour, Alone) {
  App().settings.Set("WebPage", "https://example.org/");
  game.WaitFor("NicknameField");
  reader.Look("Welcome");
  game.ToMainMenu(kName);
  Visit({"Options"});
  // Phones have a way to sign in on that page too.
  Glance(Link(*App().Root().Find("SignButton")));
  Visit({"Back", "Play", "NextWorld", "Continue"});
  Menu().ToMainMenu();
  Visit({"Friends", "Back", "Invitations", "Back", "Play online", "Back", "Local play"});
  // The lobby is entered by hand, as no second device takes part.
  Menu().AddLobby(fmt::format("4-1-{}-2", kName), "10.0.0.2");
  Visit({"Quick match", "ChangeSeat", "ChangeSeat", "Find opponents"});
  game.Run(21);
  reader.Look("WaitingRoom");
  Visit({"ReadyButton"});
}

TEST_F(MenuTour, WithFriends) {
  game.ToMainMenu(kName);
  MenuGuiController& menu = Menu();
  Hub().friendId = "WM8W4MW0M";
  // All entries carry the same nickname and are told apart by their ids alone: a friend, a
  // request, a pending one.
  menu.AddFriend({kName, "A"});
  menu.AddFriendRequest({kName, "B"});
  menu.AddFriendPending({kName, "C"});
  menu.AddInvitation({kName, "A", "Region_001", 2});
  menu.UpdateFriendsGUI();
  menu.UpdateInvitationsGUI();
  Visit({"Options", "Back", "Friends", "CopyId", "RemoveFriend", "Back", "Invitations", "Back"});

  MatchData match;
  match.ID = 4;
  match.empty = false;
  match.withFriends = true;
  for (const std::string id : {"A", "B", "bot_1"}) {
    match.players.push_back(
        std::make_shared<Player>(Player{.nombre = kName, .id = id, .isBot = id == "bot_1"}));
  }
  MatchData forgotten = match;
  forgotten.ID = 5;
  // Fills two slots and leaves the third empty, so that both kinds are on the screen at once.
  Hub().saveController->StoreSlots({match, forgotten, {}});
  menu.CurrentMatchesLoader();
  game.Run(11);
  // Stands for the answer about match 4. Match 5 gets none, so the picture also shows a slot whose
  // match has no data.
  menu.matchDatas[4] = {match, {kName, kName}};
  menu.matchDatasReady = true;
  reader.Look("Slots");
  Visit({"Delete", "With friends", "Continue", "ChooseFriend", "PickFriend", "ChangeSeat"});
  // Searched beneath Seat2, because the button's name alone doesn't say which seat is meant.
  game.Click(*game.WaitFor("Seat2").Find("ChooseFriend"));
  reader.Look("NoFriendLeft");
  game.Click("Back");
  Visit({"ChangeSeat"});
}

TEST_F(MenuTour, Messages) {
  game.ToMainMenu(kName);
  MenuGuiController& menu = Menu();
  // The name is loaded before the panel is glanced at below.
  menu.playerLeft->Load(kName);
  for (const Link<Object>& panel :
       {menu.canvas[MenuGuiController::kDisconnected], menu.canvas[MenuGuiController::kTimeOut],
        menu.lobbyFull, menu.NoEmptySlotPanel, menu.OwnerLeft, Link(menu.playerLeft->Self()), menu.noKey,
        menu.oldMatches}) {
    Glance(panel);
  }
  menu.menu->SetActive(false);
  menu.storedAccount = {kName, "WM8W4MW0M"};
  menu.deviceAccount = {kName, "Q7RZ2XK5T"};
  for (const Link<Object>& panel : {menu.askMenu, menu.waitingServer}) Glance(panel);

  // Titles and bodies are looked up as keys, so their spelling and trailing spaces have to be
  // those of the table.
  for (const auto& [title, body] : {std::pair{"Friend Request", "PushNotificationFriend"},
                                    {"Firend Response", "PushNotificationFriendRequest"},
                                    {"Invitation to Game", "PushNotificationMatch"},
                                    {"%P% accept ", "%P% accept the invitation to play"},
                                    {"%P% refuse ", "%P% refuse the invitation to play"}}) {
    // The banner gets text that is translated already and won't follow the language. The
    // proofreader finds its key through the English wording, which is why the name passed here has
    // to be kName.
    Hub().ShowPushNotification(Translate::Text(title, kName), Translate::Text(body, kName));
    reader.Look("Banner");
    game.Run(6);
  }

  Notices& notices = *Hub().notices;
  notices.NewPlayer();
  reader.Look("NewPlayer");
  game.Click("NoticeOK");
  notices.CannotSave(std::make_error_code(std::errc::no_space_on_device));
  reader.Look("CannotSave");
  for (const std::errc cause : {std::errc::read_only_file_system, std::errc::io_error}) {
    // The sheet is still open, so the other reasons are written straight into its label instead of
    // raising the notice again.
    notices.reason->text = Notices::ReasonFor(std::make_error_code(cause));
    reader.Look("CannotSave");
  }
  game.Click("NoticeOK");
  notices.TurnKept(7);
  reader.Look("TurnKept");
  game.Click("NoticeOK");
  notices.TurnNotSent(7);
  reader.Look("TurnNotSent");
  // Each pass first closes the notice left open before it: TurnNotSent in the first, the other
  // SeatLetGo in the second. The loop after this one works the same way.
  for (const bool overABot : {false, true}) {
    game.Click("NoticeOK");
    notices.SeatLetGo(7, overABot);
    reader.Look("SeatLetGo");
  }
  for (const bool ended : {false, true}) {
    game.Click("NoticeOK");
    notices.TurnCounted(7, ended);
    reader.Look("TurnCounted");
  }
}

// The reader watches the game of the base class, which is built before it and destroyed after it.
class MatchTour : public AtTheTable {
 protected:
  explicit MatchTour(int bots = 1) : AtTheTable(bots) { Bot().nombre = kName; }

  // Pictures are named after the button alone, so a state that needs a name of its own is read
  // with Look.
  void Visit(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
      app.Click(button);
      reader.Look(button);
    }
  }

  Proofreader reader{app};
};

TEST_F(MatchTour, Choices) {
  // With no trunk in reserve and a single flower in hand, the turn's options are read first. The
  // reserve gets a trunk and a branch below, before GrowOption is visited.
  Me().reserve.trunk = 0;
  Rig("flower-d", "bud-d bud-f bud-n bud-p");
  reader.Look("Excuses");
  Me().reserve.trunk = 1;
  Me().reserve.commonBranches = 1;
  Rig("joker flute leaf-d bud-d", "bud-p bud-f bud-n leaf-p");
  Visit({"GrowOption", "BackButton", "DrawOption"});
  // Three cards, one more than the two with which the discarding tours end their draw.
  TapRiver("bud-f bud-n bud-p");
  reader.Look("TooMany");
  Visit({"BackButton", "PlayOption"});
  TapHand("joker");
  reader.Look("Joker");
  Visit({"JokerBranch"});
  TapHand("leaf-d");
  reader.Look("Pair");
  TapHand("bud-d flute");
  ConfirmPlay();
  reader.Look("Placing");
  // One slot for each of the two pieces, with two seconds for a piece to settle before the next
  // click.
  for (int piece = 0; piece < 2; ++piece) {
    app.Click("Slot");
    app.Run(2);
  }
  Visit({"FinishButton", "ReminderBack"});
  // Either button leads to the same panel, so whichever can be clicked at the moment is used.
  app.Click(app.CanClick("FaunButton") ? "FaunButton" : "FaunZoomButton");
  app.WaitFor("FaunPanel");
  reader.Look("Faun");
}

TEST_F(MatchTour, FruitAndNaiad) {
  // Puts a bud on the tree first, in contrast to FruitWithoutBud, where the only bud is on the
  // opponent's branch.
  Grow(TipoPieza::bud, 1);
  Rig("flower-n", "leaf-d bud-f bud-n bud-p", kDryad, kNaiad);
  app.Click("PlayOption");
  TapHand("flower-n");
  ConfirmPlay();
  reader.Look("FruitOrFlower");
  Visit({"ChooseLeft", "Slot"});
  app.Run(2);
  // The reminder for one spirit; a flute's, for two, comes in the tour of choices.
  Visit({"FinishButton", "ReminderBack", "NaiadButton"});
  // The river tap below is meant for the spirit, so it has to wait for that state.
  Await(State::Spirit);
  reader.Look("Naiad");
  TapRiver("leaf-d");
  reader.Look("NaiadPicked");
  app.Click("DrawButton");
  // No Look is needed: the proofreader reads after every frame, so texts that come to rest in
  // these six seconds are checked as well.
  app.Run(6);
}

TEST_F(MatchTour, FruitWithoutBud) {
  // The only bud sits on the opponent's branch, which bears no fruit of mine.
  TreeController& tree = *Rules().tree;
  // The branch has to come first: the loop below looks for a bud slot whose parent already has the
  // opponent's colour.
  tree.SetPiece(*tree.GetPlaceHolders(TipoPieza::branch, false).at(0), Bot().color, true);
  for (const Link<PlaceHolder>& slot : tree.GetPlaceHolders(TipoPieza::bud, false)) {
    if (slot->parent->color == Bot().color) {
      tree.SetPiece(*slot, Bot().color, true);
      // One bud is enough, and leaving at once avoids going on through slots listed before the
      // tree changed.
      break;
    }
  }
  // The pieces were set on the tree directly and not by a turn, so they are stored before the turn
  // is played.
  Rules().StorePieces();
  Rig("flower-n", "leaf-d bud-f bud-n bud-p");
  app.Click("PlayOption");
  TapHand("flower-n");
  ConfirmPlay();
  Visit({"ChooseLeft"});
}

TEST_F(MatchTour, JokerWithoutRoom) {
  // Each pass grows one piece of the first kind that has a free slot, then starts again from
  // leaves, since a new piece can open slots for kinds already passed. The loop ends after a pass
  // that finds no slot of any kind.
  for (bool grown = true; grown;) {
    grown = false;
    for (const TipoPieza kind : {TipoPieza::leaf, TipoPieza::bud, TipoPieza::flower, TipoPieza::branch}) {
      if (Rules().tree->GetPlaceHolders(kind, false).empty()) continue;
      Grow(kind, 1);
      grown = true;
      break;
    }
  }
  Rig("joker leaf-d bud-d", "bud-p bud-f bud-n leaf-p");
  app.Click("PlayOption");
  TapHand("joker");
  app.WaitFor("JokerBack");
  reader.Look("JokerWithoutRoom");
  // Asked again about more cards than one.
  Gui().jokerDecision->SetActive(false);
  // The second card is selected behind the panel's back, and switching the panel off and on makes
  // it appear anew for two cards. The search result is dereferenced unchecked, so leaf-d has to be
  // in the hand, as rigged above.
  Rules().hand->selecteds.push_back(*std::ranges::find(Rules().hand->cards, Face("leaf-d").id, &Card::GetID));
  Gui().jokerDecision->SetActive(true);
  reader.Look("JokerWithoutRoomForTwo");
}

TEST_F(MatchTour, PairChoice) {
  Rig("leaf-d bud-d", "bud-p bud-f leaf-n leaf-p");
  app.Click("PlayOption");
  TapHand("leaf-d bud-d");
  // No joker is played here, but the choice for a pair is awaited by the same button as the
  // joker's.
  app.WaitFor("JokerBack");
  reader.Look("PairChoice");
}

TEST_F(MatchTour, DiscardingOne) {
  // Five cards and two drawn make seven, for which the game asks for "a card". Discarding starts
  // from six, reaches eight and is asked for "cards", so both wordings are read.
  Rig("leaf-d leaf-f leaf-n leaf-p branch-d", "bud-d bud-f bud-n bud-p");
  app.Click("DrawOption");
  TapRiver("bud-d bud-f");
  app.Click("DrawButton");
  app.WaitFor("Choose a card to discard");
  reader.Look("DiscardOne");
  TapHand("leaf-d");
  reader.Look("DiscardingOne");
}

TEST_F(MatchTour, Growing) {
  Rig("leaf-d", "bud-d bud-f bud-n bud-p");
  app.Click("GrowOption");
  app.Run(2);
  app.Click("Slot");
  // Keeps the game running to the opponent's turn, and the proofreader reads what appears on the
  // way.
  AwaitTurnOf(Bot());
}

TEST_F(MatchTour, DryadAndPegee) {
  Rig("leaf-f flute", "bud-d bud-f bud-n bud-p", kDryad, kPegee);
  app.Click("PlayOption");
  TapHand("leaf-f flute");
  ConfirmPlay();
  Visit({"Slot"});
  app.Run(2);
  app.Click("PegeeButton");
  app.WaitFor("PegeePanel");
  reader.Look("Pegee");
}

TEST_F(MatchTour, Discarding) {
  Rig("leaf-d leaf-f leaf-n leaf-p branch-d branch-f", "bud-d bud-f bud-n bud-p");
  app.Click("DrawOption");
  TapRiver("bud-d bud-f");
  // What shows while the cards are drawn may be gone before it has rested for four frames at
  // normal speed, so the clock is all but stopped from the click on.
  reader.Glimpse("Drawing", [this] { app.Click("DrawButton"); });
  app.WaitFor("Choose cards to discard");
  TapHand("leaf-d leaf-f");
  reader.Look("Discarding");
  app.Click("DiscardButton");
  app.WaitFor("EnemyTurn");
  Hub().inputController->TreeZoom(true);
  reader.Look("TreeZoom");
}

TEST_F(MatchTour, Dialogs) {
  // The three combinations in which at least one flag is set.
  for (const auto& [spirit, count] : {std::pair{false, true}, {true, false}, {true, true}}) {
    Gui().ShowError(spirit, count);
    reader.Look("Error");
    app.Click("ErrorContinue");
  }
  Hub().leaveplayer = Hub().playerController->enemies.at(0);
  Gui().EnemyLeave(Bot());
  reader.Look("Left");
  Visit({"MenuButton", "ResumeButton"});
  Gui().ShowDisconnected();
  reader.Look("Disconnected");
  // Closed by hand, so that the panel doesn't stay open over the next one.
  SetActive(Gui().errorPanels, false);
  Gui().ShowSending();
  reader.Look("Sending");
  Gui().sendingPanel->SetActive(false);

  const auto showResult = [this](const char* name) {
    // Hidden first, so that each result opens the panel afresh.
    Gui().victoryPanel->SetActive(false);
    Gui().ShowVictory();
    reader.Look(name);
  };
  // The order matters. Untouched reserves give a draw, an empty reserve for the bot makes it the
  // winner, and swapping the reserves hands that win to the player.
  showResult("Draw");
  Bot().reserve = {0, 0, 0, 0, 0, 0, 0};
  showResult("Lost");
  std::swap(Bot().reserve, Me().reserve);
  showResult("Won");
}

class FourSeatTour : public MatchTour {
 protected:
  // Three bots and the player make four seats.
  FourSeatTour() : MatchTour(3) {}
};

TEST_F(FourSeatTour, PiecesToPlace) {
  for (const auto& [hand, taps] : {std::pair{"leaf-d bud-f", "leaf-d"}, {"branch-d leaf-d", "branch-d"}}) {
    Rig(hand, "branch-f branch-n bud-p flower-p");
    app.Click("PlayOption");
    TapHand(taps);
    // The panel's own text goes into the picture's name, so the two hands get separate pictures if
    // it differs. BackButton then takes the choice back, ready for the next hand.
    reader.Look(fmt::format("PiecesToPlace{}", Gui().PlaceItemsPanel->text->text));
    app.Click("BackButton");
  }
}

TEST(AutoplayTour, FourSeats) {
  // The fixed seed is there to make the match repeatable. The loop below ends by the game's clock,
  // so it relies on Act to move time on, and texts are read all the while, not just at the closing
  // Look.
  driver::GameDriver game({.seed = 3});
  Proofreader reader(game);
  game.ToMainMenu(kName);
  game.StartSoloMatch(3);
  const auto player = driver::MakeAutoplayer("careful", game, 3);
  while (Time().unscaledNow < 240) player->Act();
  reader.Look("Grown");
}

TEST(TutorialTour, EveryExplanation) {
  Pupil pupil;
  Proofreader reader(pupil);
  const Callout* last = nullptr;
  int page = 0;
  // Set before the lessons start, so that the first callout isn't missed. It may be called
  // repeatedly for one callout; `last` is replaced before Look runs the game, so each is read once
  // as it comes up, under names such as "Tutorial01".
  pupil.onReading = [&](const Callout& callout) {
    if (std::exchange(last, &callout) != &callout) reader.Look(fmt::format("Tutorial{:02}", ++page));
  };
  pupil.Enrol();
  pupil.Learn();
}

}  // namespace
}  // namespace commonwood
