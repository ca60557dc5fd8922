/*
 * Plays a solo match through its interface by clicking named objects, and checks the resulting
 * texts, states, reserves and turns. Most tests rig the hand and river first, because the options
 * judge the cards when they are shown, and then click their way through one turn. Waits on a state
 * or a text stand between the clicks, since moves and panels take game time. Some tests call the
 * GUI or the hub directly, to reach handlers at moments when no button offers them. The last test
 * starts a network match and therefore does without the fixture.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "localization/Translate.h"
#include "match/SaveController.h"
#include "presentation/EnemyGuiController.h"
#include "presentation/InputController.h"
#include "presentation/JokerDecision.h"
#include "presentation/TimeOutGUI.h"
#include "rules/AtTheTable.h"

namespace commonwood {
namespace {

class Interface : public AtTheTable {
 protected:
  // Needs the options on screen. It returns only after ConfirmPlay has seen State::Place, so Place
  // can follow at once.
  void Play(const char* cards) {
    app.Click("PlayOption");
    TapHand(cards);
    ConfirmPlay();
  }

  void Place() {
    app.Click("Slot");
    app.Run(2);
  }

  // Relies on GetPieces listing pieces in the order they were set, and on at least one being
  // there. PlayerColor::none marks a common piece.
  static PlayerColor NewestColor() { return Rules().GetPieces().back()->color; }
  static bool IsOpen(const EnemyGuiController& panel) {
    return panel.Self().Get<Animator>()->GetBool(EnemyGuiController::kOpen);
  }
};

// A pair is ruled out for an item when just one of its two cards shows that item: leaf-d with
// bud-d can't buy a leaf but can buy a branch. Two leaves or a leaf with a joker aren't ruled out,
// and the flute in the list changes nothing.
TEST(JokerDecisionTest, APairNeverBuysAPieceThatOneOfItsCardsShowsAlone) {
  EXPECT_TRUE(Excludes(Faces("leaf-d bud-d flute"), cardItem::leaf));
  EXPECT_FALSE(Excludes(Faces("leaf-d bud-d flute"), cardItem::branch));
  EXPECT_FALSE(Excludes(Faces("leaf-d leaf-d"), cardItem::leaf));
  EXPECT_FALSE(Excludes(Faces("leaf-d joker"), cardItem::leaf));
}

TEST_F(Interface, SaysWhatItWaitsForThroughAWholeRound) {
  Rig("leaf-d", "bud-d bud-f bud-n bud-p");
  EXPECT_TRUE(app.Sees("Your turn: play cards, draw or grow"));
  app.Click("DrawOption");
  TapRiver("bud-d");
  app.WaitFor("1 / 2", 1);
  TapRiver("bud-f bud-n");
  app.WaitFor("Too many cards: click one to put it back", 1);
  // The second tap on bud-n puts it back, which brings three picks down to the two allowed and
  // lets the draw be confirmed.
  TapRiver("bud-n");
  app.Click("DrawButton");

  Await(State::None);
  // Taken as soon as the player's turn is over, to prove that at least five seconds pass before
  // the bot's turn begins.
  const double ended = Time().now;
  app.WaitFor("Passing the turn on…", 1);
  AwaitTurnOf(Bot());
  EXPECT_GE(Time().now - ended, 5);
  for (const char* line : {"Bot 1 is next", "Bot 1 is thinking…"}) app.WaitFor(line);
  EXPECT_TRUE(Gui().enemies[0]->Token->IsLive());
  for (const char* line : {"Bot 1 is playing", "You are next", "PlayOption"}) app.WaitFor(line);
  // The token is live during the bot's turn only, so it must be off again by the time PlayOption
  // is back.
  EXPECT_FALSE(Gui().enemies[0]->Token->IsLive());
}

TEST_F(Interface, ADisabledActionSaysWhy) {
  // Must come before Rig, which shows the options anew and so makes them read the spent trunk.
  Me().reserve.trunk = 0;
  Rig("flower-d", "bud-d bud-f bud-n bud-p");
  EXPECT_FALSE(app.CanClick("GrowOption"));
  EXPECT_FALSE(app.CanClick("PlayOption"));
  EXPECT_TRUE(app.Sees("Trunk already used"));
  EXPECT_TRUE(app.Sees("No card to play"));
  EXPECT_TRUE(app.CanClick("DrawOption"));
}

TEST_F(Interface, ASecondClickWhereAnActionWasHitsNothing) {
  Rig("leaf-d", "bud-d bud-f bud-n bud-p");
  for (const char* option : {"PlayOption", "DrawOption", "GrowOption"}) {
    app.Run(1);
    // The point is kept because the button may be gone after the first click. The second click has
    // to land on the very same spot, where the next panel could have put a button of its own.
    const Vec2 point = app.ClickablePoint(app.WaitFor(option)).value();
    app.ClickAt(point);
    const State chosen = Gui().state;
    app.Run(1);
    app.ClickAt(point);
    EXPECT_EQ(Gui().state, chosen) << option;
    // Leads back to the options, so that the next option of the loop can be found.
    app.Click("BackButton");
    EXPECT_EQ(Gui().state, State::Options);
  }
}

// A growth that was begun and left must not stay armed. The slot is handed straight to the hub
// while cards are still being chosen, and the number of pieces must not change.
TEST_F(Interface, AnAbandonedGrowthLeavesNoFreePieceBehind) {
  Rig("leaf-d", "bud-d bud-f bud-n bud-p");
  app.Click("GrowOption");
  app.Click("BackButton");
  app.Click("PlayOption");
  TapHand("leaf-d");
  app.Run(2);
  const std::size_t pieces = Rules().GetPieces().size();
  Hub().PlaceHolderSelected(*Rules().tree->GetPlaceHolders(TipoPieza::leaf, false).at(0));
  EXPECT_EQ(Rules().GetPieces().size(), pieces);
}

TEST_F(Interface, AConfirmedActionCanNeitherBeRepeatedNorTakenBack) {
  // leaf-n matches kNaiad and wakes her, which the second half of the test needs. leaf-f stays in
  // the hand.
  Rig("leaf-f leaf-n", "bud-d bud-f bud-n bud-p", kFaun, kNaiad);
  app.Click("PlayOption");
  TapHand("leaf-n");
  app.Click("ToPlaceButton");
  // Both handlers are called while the confirmed play is still under way. Neither may change its
  // state, and the single leaf must still earn exactly one piece, not two.
  Gui().ConfirmSpirit();
  Gui().Back();
  EXPECT_EQ(Gui().state, State::PlayItem);
  EXPECT_FALSE(app.CanClick("BackButton"));
  Await(State::Place);
  app.Run(4);
  EXPECT_EQ(Rules().toGrow, 1);
  Place();

  app.Click("NaiadButton");
  // The same check for the naiad: neither a late ConfirmPlace nor Back may leave State::Spirit
  // once her power is in use.
  Gui().ConfirmPlace();
  Await(State::Spirit);
  Gui().Back();
  app.Run(1);
  EXPECT_EQ(Gui().state, State::Spirit);
  EXPECT_FALSE(app.CanClick("BackButton"));
  EXPECT_FALSE(app.CanClick("FinishButton"));
}

TEST_F(Interface, AGrowingTrunkCannotBeTakenBack) {
  Rig("leaf-d", "bud-d bud-f bud-n bud-p");
  app.Click("GrowOption");
  app.Run(2);
  app.Click("Slot");
  // Called after the slot has been clicked, when the trunk is already growing. The turn must still
  // run on to the bot and leave the trunk spent.
  Gui().Back();
  EXPECT_EQ(Gui().state, State::Grow);
  AwaitTurnOf(Bot());
  EXPECT_EQ(Me().reserve.trunk, 0);
  EXPECT_FALSE(Gui().player->trunkToken->IsActive());
}

TEST_F(Interface, TheWayBackIsHiddenWhileAGrowthFillsTheHandAndReturnsForTheNextTurn) {
  Rig("leaf-d", "bud-d bud-f bud-n bud-p");
  app.Click("GrowOption");
  app.Run(2);
  app.Click("Slot");
  Await(State::Final);
  // Looks at the whole list of back buttons, because each panel may have its own.
  EXPECT_TRUE(std::ranges::none_of(Gui().backs, [](const auto& back) { return back->IsActive(); }));
  // No card is picked here: with one card in the hand and four in the river the turn passes on by
  // itself. The timeout test uses fuller hands to be asked for a choice.
  AwaitTurnOf(Bot());
  AwaitTurnOf(Me());
  app.Click("DrawOption");
  app.Click("BackButton");
  EXPECT_EQ(Gui().state, State::Options);
}

TEST_F(Interface, TheReminderComesOnceAndGivesTheFinishButtonBack) {
  Rig("flute", "bud-d bud-f bud-n bud-p");
  // A flute earns no piece but wakes both spirits, so the turn can be finished without placing and
  // the reminder has a reason to appear.
  Play("flute");
  app.Click("FinishButton");
  EXPECT_FALSE(app.CanClick("FaunButton"));
  app.Click("ReminderBack");
  // The reminder was shown once this turn, so this second click ends the turn instead of asking
  // again.
  app.Click("FinishButton");
  EXPECT_EQ(Gui().state, State::None);
  EXPECT_FALSE(app.Sees("Reminder"));
}

TEST_F(Interface, TheReminderSpeaksOfTheSpiritsThatStillWait) {
  // The title and the body.
  using Words = std::pair<std::string, std::string>;
  // Reads the texts from the scene, so both the translation and the choice between one and two
  // spirits are covered.
  const auto shown = [] {
    Object& reminder = *Gui().Recordatorio;
    EXPECT_TRUE(reminder.IsShown());
    return Words{reminder.Find("Title")->Get<Text>()->text, reminder.Find("Body")->Get<Text>()->text};
  };
  for (const auto& [language, two, one] : {
           std::tuple{
               "English",
               Words{"Two spirits are waiting",
                     "You have woken two spirits. Click them before you end your turn to use their powers."},
               Words{"A spirit is waiting",
                     "You have woken a spirit. Click it before you end your turn to use its power."}},
           {"German",
            Words{"Zwei Geister warten",
                  "Du hast zwei Geister geweckt. Klicke sie vor dem Zugende an, um ihre Kräfte zu nutzen."},
            Words{"Ein Geist wartet",
                  "Du hast einen Geist geweckt. Klicke ihn vor dem Zugende an, um seine Kraft zu nutzen."}},
       }) {
    Translate::instance->language = language;
    // Once the naiad has been used, the faun waits alone.
    for (const bool naiadFirst : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, naiad used first: {}", language, naiadFirst));
      // UseNaiad leaves kPegee showing, so every pass has to bring the naiad back. Waiting through
      // the bot's turn at the end of each pass gives the next one a fresh turn.
      Rig("flute", "bud-d bud-f bud-n bud-p", kFaun, kNaiad);
      Play("flute");
      if (naiadFirst) UseNaiad("bud-d");
      app.Click("FinishButton");
      EXPECT_EQ(shown(), naiadFirst ? one : two);
      app.Click("ReminderFinish");
      AwaitTurnOf(Bot());
      AwaitTurnOf(Me());
    }
  }
}

TEST_F(Interface, AnErrorIsModalAndLeadsOnToPlacing) {
  Grow(TipoPieza::bud, 1);
  // Two flowers earn more than the single bud has room for. Neither card matches kDryad or the
  // default kPegee, so no spirit is involved: the panel is CountError, and finishing later brings
  // no reminder.
  Rig("flower-f flower-n", "bud-d bud-f bud-n bud-p", kDryad);
  app.Click("PlayOption");
  TapHand("flower-f flower-n");
  app.Click("ToPlaceButton");
  app.WaitFor("CountError");
  app.Run(1);
  // The slots and the way back must be out of reach until the error has been answered.
  EXPECT_FALSE(app.CanClick("Slot"));
  EXPECT_FALSE(app.CanClick("BackButton"));
  app.Click("ErrorContinue");
  EXPECT_EQ(Gui().state, State::Place);
  app.Run(2);
  app.Click("ChooseLeft");
  Place();
  app.Click("FinishButton");
  EXPECT_EQ(Gui().state, State::None);
}

TEST_F(Interface, EachErrorHasItsOwnPanel) {
  // The flags pick the panel: count alone, both, or spirit alone. Each panel is closed before the
  // next one is asked for.
  for (const auto& [spirit, count, panel] :
       {std::tuple{false, true, "CountError"}, {true, true, "BothErrors"}, {true, false, "SpiritError"}}) {
    Gui().ShowError(spirit, count);
    EXPECT_TRUE(app.Sees(panel));
    app.Click("ErrorContinue");
    EXPECT_FALSE(app.Sees(panel));
  }
}

TEST_F(Interface, TheJokerOffersWhatFitsAndAWayBack) {
  Rig("joker", "bud-d bud-f bud-n bud-p");
  app.Click("PlayOption");
  TapHand("joker");
  app.WaitFor("JokerLeaf");
  // The tree has no place for a flower yet, so the joker may not offer one.
  EXPECT_FALSE(app.Sees("JokerFlower"));
  app.Click("JokerBack");
  app.Click("PlayOption");
  TapHand("joker");
  app.Click("JokerBud");
  ConfirmPlay();
  EXPECT_EQ(Rules().item, cardItem::bud);
  EXPECT_EQ(Rules().toGrow, 5);
}

TEST_F(Interface, TheBranchChooserStartsOnTheCommonBranchAndKeepsAChoice) {
  // Two common branches let the test place one and still see that the rest aren't used after the
  // switch.
  Me().reserve.commonBranches = 2;
  Rig("branch-d", "branch-f branch-n bud-n bud-p");
  Play("branch-d");
  Place();
  EXPECT_EQ(NewestColor(), PlayerColor::none);
  app.Click("ChooseRight");
  // Two branches are placed with no click on the chooser between them, so the second one proves
  // that the choice is kept. One common branch is gone, 2 - 1 = 1, and the player's own count has
  // dropped by two to 8.
  Place();
  Place();
  EXPECT_EQ(NewestColor(), Me().color);
  EXPECT_EQ(Gui().player->branches->text, "8");
  EXPECT_EQ(Gui().player->commonBranches->text, "1");
}

TEST_F(Interface, FruitOrFlowerWaitsForAChoiceAndLeavesNoTrace) {
  Grow(TipoPieza::bud, 3);
  // flower-d wakes nobody while kFaun and kPegee are showing, so FinishButton ends the turn
  // without a reminder.
  Rig("flower-d", "flower-f leaf-n bud-n bud-p");
  Play("flower-d");
  EXPECT_TRUE(Gui().IsSelected());
  app.Click("ChooseLeft");
  Place();
  EXPECT_EQ(NewestColor(), Me().color);
  app.Click("ChooseRight");
  Place();
  EXPECT_EQ(NewestColor(), PlayerColor::none);
  app.Click("FinishButton");
  // The choice made for the flowers must not linger: after the turn, GetCommonColor has to return
  // whatever was set last.
  for (const bool common : {true, false}) {
    Gui().SetCommonColor(common);
    EXPECT_EQ(Gui().GetCommonColor(), common);
  }
}

TEST_F(Interface, OpponentsFoldWhilePiecesArePlacedAndStayOpenOnTheirTurn) {
  const EnemyGuiController& panel = *Gui().enemies[0];
  // The fixture seats one bot, so there is no second seat to show.
  EXPECT_FALSE(app.Sees("Seat2"));
  Rig("leaf-d", "bud-d bud-f bud-n bud-p");
  Play("leaf-d");
  EXPECT_FALSE(IsOpen(panel));
  Place();
  app.Click("FinishButton");
  EXPECT_TRUE(IsOpen(panel));
  // Between turns a click folds the panel. During the bot's turn the same click must end with the
  // panel open, and two steps let that settle.
  app.Click(panel.Self());
  EXPECT_FALSE(IsOpen(panel));
  app.WaitFor("EnemyTurn");
  app.Click(panel.Self());
  app.Step(2);
  EXPECT_TRUE(IsOpen(panel));
}

TEST_F(Interface, TheSeatsMakeWayForTheTreeZoomUntilItsButtonEndsIt) {
  // The player's turn is cut short here, so the options have to be hidden by hand before the bot
  // is given the turn.
  Gui().optionsPanel->SetActive(false);
  Hub().DoTurno(Bot().id, false);
  app.WaitFor("EnemyTurn");
  Hub().inputController->TreeZoom(true);
  app.Run(1);
  // While the tree is zoomed the seat has no point that a click could reach. The same query must
  // find one again after the zoom.
  EXPECT_FALSE(app.ClickablePoint(Gui().enemies[0]->Self()));
  app.Click("ExitZoomButton");
  app.Run(1);
  EXPECT_FALSE(app.Sees("ExitZoomButton"));
  EXPECT_TRUE(app.ClickablePoint(Gui().enemies[0]->Self()));
}

TEST_F(Interface, ThePauseMenuHoldsTheGameEvenOverAQuestion) {
  Rig("joker", "bud-d bud-f bud-n bud-p");
  app.Click("PlayOption");
  TapHand("joker");
  app.Click("MenuButton");
  // Game time must stand still from here to the resume, while clicks and the slider go on working.
  const double paused = Time().now;
  app.Run(1);
  EXPECT_FALSE(app.CanClick("JokerLeaf"));
  app.Click("Slider");
  app.WaitFor("50%", 1);
  float volume = 1;
  // The variable and the third argument are both 1, so reading 0.5 shows that the slider's value
  // was really stored.
  Hub().saveController->Load("soundMusic", volume, 1.F);
  EXPECT_FLOAT_EQ(volume, 0.5F);
  EXPECT_EQ(Time().now, paused);
  app.Click("ResumeButton");
  // The joker's question has outlasted the pause and can still be answered.
  app.Click("JokerLeaf");

  app.Click("MenuButton");
  app.Click("LeaveButton");
  app.WaitFor("Play online");
  // Leaving from the pause menu has to set the clock going again, or the main menu would stand
  // still.
  EXPECT_FALSE(Time().Paused());
}

TEST_F(Interface, TheResultFollowsTheEmptyReserveWhoeverHasTheTurn) {
  const auto result = [this](const char* headline) {
    // Hides the last result first, so that ShowVictory has to put up its headline afresh.
    Gui().victoryPanel->SetActive(false);
    Gui().ShowVictory();
    app.Step(2);
    return app.Sees(headline);
  };
  const PlayerReserve empty{0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(result("It's a draw"));
  Bot().reserve = empty;
  EXPECT_TRUE(result("Bot 1 wins"));
  // Moves the empty reserve from the bot to the player. The turn hasn't changed hands, so only the
  // reserves can turn the result round.
  std::swap(Bot().reserve, Me().reserve);
  EXPECT_TRUE(result("You win!"));
  app.Click("VictoryButton");
  app.WaitFor("Play online");
}

TEST_F(Interface, TheTimeLimitRunsItsRingDownAndEndsTheTurn) {
  app.Click("DrawOption");
  Gui().timeToEnd = 0.5F;
  Gui().StartRoutine(Gui().Timmer());
  // No ring shows after 8 seconds, and at 8 + 11.5 = 19.5 seconds it is half full.
  app.Run(8);
  EXPECT_FALSE(app.Sees("TimerRing"));
  app.Run(11.5F);
  EXPECT_NEAR(Gui().timeOut->maskImage->fillAmount, 0.5F, 0.02F);
  AwaitTurnOf(Bot());
  EXPECT_FALSE(app.Sees("TimerRing"));
  // The draw was still open when the time ran out, and must be closed along with the turn.
  EXPECT_FALSE(Rules().inSelection);
}

TEST_F(Interface, TheTimeLimitTakesTheOptionsAway) {
  Gui().timeToEnd = 0.01F;
  Gui().StartRoutine(Gui().Timmer());
  app.Run(1);
  EXPECT_FALSE(app.Sees("DrawOption"));
}

TEST_F(Interface, ATimeOutEndsTheTurnOnceWhateverThePlayerWasDoing) {
  std::vector<std::string> turns;
  // Writes down every turn that starts. Ending one turn twice would hand it past the bot, which
  // the end state alone wouldn't show.
  Hub().turnStarting.AddListener(Hub(), [&] { turns.push_back(Hub().currentPlayer); });
  const auto draw = [this](const char* picked) {
    app.Click("DrawOption");
    if (*picked) TapRiver(picked);
  };
  const auto discard = [this, draw](const char* picked) {
    // Two more cards on top of the five in the hand exceed what may be kept, which leads to
    // State::Discard.
    draw("bud-d bud-f");
    app.Click("DrawButton");
    Await(State::Discard);
    app.Run(2);
    if (*picked) TapHand(picked);
  };
  const auto grow = [this](const char* picked, bool riverRunsDry) {
    app.Click("GrowOption");
    app.Run(2);
    app.Click("Slot");
    Await(State::Final);
    if (*picked) TapRiver(picked);
    // Empties the river only once the growth is asking for cards, so the time runs out with
    // nothing left to take.
    if (riverRunsDry) PutInRiver({});
  };
  const std::tuple<const char*, const char*, std::function<void()>> phases[] = {
      {"drawing", "leaf-d", [&] { draw(""); }},
      {"drawing with a card picked", "leaf-d", [&] { draw("bud-n"); }},
      {"discarding", "leaf-d leaf-f leaf-n leaf-p branch-d", [&] { discard(""); }},
      {"discarding with a card picked", "leaf-d leaf-f leaf-n leaf-p branch-d", [&] { discard("leaf-f"); }},
      {"filling the hand after growing", "leaf-d leaf-f leaf-n", [&] { grow("", false); }},
      {"filling the hand with a card picked", "leaf-d leaf-f leaf-n", [&] { grow("bud-p", false); }},
      {"filling the hand from an empty river", "leaf-d leaf-f leaf-n", [&] { grow("", true); }},
  };
  for (const auto& [phase, hand, reach] : phases) {
    SCOPED_TRACE(phase);
    // The grow phases use up the trunk, so it is given back before each pass.
    Me().reserve.trunk = 1;
    Rig(hand, "bud-d bud-f bud-n bud-p");
    reach();
    // Drops what was recorded on the way to the phase. Only the turns after the time limit count:
    // first the bot's, then the player's.
    turns.clear();
    Gui().timeToEnd = 0.01F;
    Gui().StartRoutine(Gui().Timmer());
    ASSERT_TRUE(app.RunUntil([&] { return turns.size() == 2; }, 120));
    EXPECT_THAT(turns, testing::ElementsAre(Bot().id, Me().id)) << "the bot would be passed over";
    // The next pass rigs its cards and needs the player's options for that.
    app.WaitFor("DrawOption");
  }
}

TEST_F(Interface, FasterIsOfferedOnlyWhileItCanShortenABotsMove) {
  const auto botMoves = [&](const char* hand) {
    Rig("joker", "leaf-d leaf-f leaf-n leaf-p");
    Bot().hand = Ids(Faces(hand));
    Gui().optionsPanel->SetActive(false);
    Hub().DoTurno(Bot().id, false);
  };
  const auto secondsUntilMyTurn = [&] {
    const double start = Time().now;
    app.WaitFor("DrawOption", 120);
    return Time().now - start;
  };

  botMoves("");
  // Stops at whichever button comes first. With an empty hand the bot has nothing to shorten, so
  // the turn must come back without SkipButton.
  EXPECT_TRUE(app.RunUntil([&] { return app.Sees("SkipButton") || app.Sees("DrawOption"); }));
  EXPECT_FALSE(app.Sees("SkipButton"));

  botMoves("branch-d branch-n branch-d");
  app.WaitFor("SkipButton");
  const double unhurried = secondsUntilMyTurn();

  // The same hand and river as in the unhurried run, so the two times can be compared.
  botMoves("branch-d branch-n branch-d");
  app.Click("SkipButton", 20);
  app.Step(2);
  EXPECT_FALSE(app.Sees("SkipButton"));
  EXPECT_LT(secondsUntilMyTurn(), unhurried - 1);
}

TEST(LostConnectionTest, ShowsInANetworkMatchAndLeadsToTheMenu) {
  // AtTheTable would start a solo match in its constructor, so this test brings its own driver and
  // sets the network flag before StartGame.
  driver::GameDriver app;
  app.ToMainMenu();
  Hub().SetBots(1);
  Hub().movileMultiplayer = true;
  Hub().StartGame();
  app.Click("DisconnectedButton");
  app.WaitFor("Play online");
}

}  // namespace
}  // namespace commonwood
