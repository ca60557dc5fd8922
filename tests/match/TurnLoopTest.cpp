/*
 * Plays solo matches through the game's buttons and checks how turns start, end, get saved and are
 * abandoned. The fixture tests put the table into a chosen state by hand, let the app run and read
 * the outcome back from the hub. The parameterised test plays whole matches with automatic players
 * instead, and looks for faults in the report.
 */
#include "driver/Autoplay.h"
#include "driver/LogCapture.h"
#include "driver/MatchChecks.h"
#include "match/SaveController.h"
#include "rules/AtTheTable.h"

namespace commonwood {
namespace {

TEST_F(AtTheTable, WinningASoloMatchLeavesTheSavedOnlineMatchesAlone) {
  MatchData online;
  online.ID = 7;
  online.empty = false;
  Hub().saveController->StoreSlots({online});

  Me().reserve = {.branches = 0, .leafs = 0, .buds = 0, .fruits = 0, .flower = 0, .trunk = 1};
  app.Click("GrowOption");
  Rig("leaf-d", "joker flute flower-d branch-p");
  app.Click("Slot");
  app.WaitFor("VictoryButton");
  EXPECT_EQ(Hub().playerController->GetWinner(), &Me());
  EXPECT_EQ(Hub().saveController->LoadSlots().at(0).ID, 7);
}

TEST_F(AtTheTable, ATreeWithoutAFreeBranchSlotIsADrawWithAWayOut) {
  const driver::LogCapture log;
  // The number of buds comes from the rules, so the tree is filled exactly to their limit,
  // whatever that is.
  Grow(TipoPieza::bud, Rules().GetPlaceHolders(TipoPieza::bud));
  Hub().NextPlayer();
  app.Click("VictoryButton");
  EXPECT_TRUE(log.Contains("Es un empate"));
  EXPECT_TRUE(app.RunUntil([] { return App().CurrentScene() == kMenuScene; }));
}

TEST_F(AtTheTable, ATurnBeginsOnceTheEffectsHaveEndedAndTheTableHasRested) {
  bool started = false;
  Hub().turnStarting.AddListener(Hub(), [&started] { started = true; });
  // The bot's turn starts with `pending` effects, which end after `effectsLast` seconds.
  const auto secondsToStart = [&](int pending, float effectsLast) {
    app.WaitFor("DrawOption");
    // Cleared only after the wait, because a turn that began in the meantime would already have
    // set it.
    started = false;
    Gui().optionsPanel->SetActive(false);
    const double begin = Time().now;
    Hub().DoTurno(Bot().id, false);
    Hub().fx = pending;
    // With no duration the count stays as given, so a count of -2 must itself pass for ended
    // effects.
    if (effectsLast > 0) {
      app.Run(effectsLast);
      EXPECT_FALSE(started) << "the turn waits for its effects";
      Hub().fx = 0;
    }
    EXPECT_TRUE(app.RunUntil([&started] { return started; }));
    const double waited = Time().now - begin;
    // Hands the turn back, since the next call first waits for the player's own DrawOption.
    AwaitTurnOf(Me());
    return waited;
  };

  // Pieces of a bot that were revealed without a raise leave the count below zero.
  EXPECT_NEAR(secondsToStart(-2, 0), 0.5 + 1.5, 0.1);
  EXPECT_NEAR(secondsToStart(1, 3), 3 + 1.5, 0.1);
}

TEST_F(AtTheTable, ASoloMatchIsNeverSavedEvenWhenGivenASlot) {
  Hub().saveGame = true;
  Hub().slotSelected = 1;
  LetBotPlay("branch-d");
  app.WaitFor("DrawOption");
  EXPECT_TRUE(Hub().saveController->LoadSlots().at(1).empty);
}

TEST_F(AtTheTable, AMatchLeftDuringAnEffectDoesNotHoldUpTheNext) {
  Hub().fx = 1;
  // Nothing in this test resets these flags, so the next match reaches DrawOption only if leaving
  // or starting clears them.
  Hub().inFx = Hub().Parsing = true;
  app.Click("MenuButton");
  app.Click("LeaveButton");
  app.Run(1);
  app.StartSoloMatch(2);
  app.WaitFor("DrawOption");
  EXPECT_FALSE(Hub().Parsing);
}

TEST_F(AtTheTable, AMatchCanBeLeftAtAnyMoment) {
  const auto player = MakeAutoplayer("careful", app, 1);
  // Leaves after 3, 7, 11 and so on up to 159 gestures, 40 matches in all, played on by the same
  // autoplayer.
  for (int gestures = 3; gestures < 160; gestures += 4) {
    SCOPED_TRACE(gestures);
    for (int i = 0; i < gestures; ++i) player->Act();
    app.Click("MenuButton");
    app.Click("LeaveButton");
    app.Run(1);
    app.StartSoloMatch(1);
    app.WaitFor("DrawOption");
    EXPECT_THAT(driver::TableFaults(), testing::IsEmpty());
  }
}

struct Pairing {
  const char* player;
  int seats;
  bool touch = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Pairing;
// {"careful", 3, true} prints as careful_3_touch.
void PrintTo(const Pairing& pairing, std::ostream* out) {
  *out << pairing.player << '_' << pairing.seats << (pairing.touch ? "_touch" : "");
}

class WholeMatch : public testing::TestWithParam<Pairing> {};

TEST_P(WholeMatch, EndsWithEveryTurnInOrder) {
  const auto [player, seats, touch] = GetParam();
  const auto seed = static_cast<std::uint64_t>(seats);
  driver::GameDriver app({.seed = seed, .touch = touch});
  // The seats include the player's own, so 4 seats mean 3 opponents.
  app.StartSoloMatch(seats - 1);
  const driver::MatchReport report = PlayMatch(app, *MakeAutoplayer(player, app, seed));
  EXPECT_THAT(report.faults, testing::IsEmpty());
  // With 4 seats this asks for at least 5 turns, so the order has come round to some seat again.
  EXPECT_GT(report.turns, seats);
}

INSTANTIATE_TEST_SUITE_P(Autoplay, WholeMatch,
                         testing::Values(Pairing{"bot", 2}, Pairing{"bot", 3}, Pairing{"bot", 4},
                                         Pairing{"careful", 2}, Pairing{"careful", 3, true},
                                         Pairing{"careful", 4}, Pairing{"monkey", 2}, Pairing{"monkey", 3},
                                         Pairing{"monkey", 4, true}));

}  // namespace
}  // namespace commonwood
