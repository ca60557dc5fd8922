/*
 * Plays the four figures through the screen, from waking them to the gift that each one makes.
 * Wake picks a pair, plays a branch and a flute and waits until the spirits are active; a test
 * then uses a figure and calls AwaitGift before it looks at reserves, hand or river. The last two
 * tests cover when a figure glows and whether it stays in view.
 */
#include "board/CardTable.h"
#include "board/cards/CardUI.h"
#include "board/spirits/LoadSpirit.h"

namespace commonwood {
namespace {

class Spirits : public CardTable {
 protected:
  static constexpr int kFaunAndNaiad = 0, kDryadAndPegee = 1;

  /// Plays a branch and a flute, which leaves one piece to place and both figures usable.
  void Wake(int figures) {
    // The pair has to be chosen before InitSpirits, which sets the figures out from these two
    // positions.
    Rules().posTerra = Rules().posAqua = figures;
    Rules().InitSpirits(false);
    LayRiver({kLeafFaun, kLeafDryad, kBudFaun, kFlute});
    Hold({kBranchFaun, kFlute});
    app.Click("PlayOption");
    for (const Link<Card>& card : Hand().cards) {
      app.Run(0.2F);
      app.Click(card->Self());
    }
    app.Click("ToPlaceButton");
    ASSERT_TRUE(app.RunUntil([] { return Rules().IsSpiritActive(); }));
  }

  void AwaitGift() {
    // The use must have ended before the extra run, which leaves time for what follows it on
    // screen.
    ASSERT_TRUE(app.RunUntil([] { return !LoadSpirit::inUse; }, 10));
    app.Run(2);
  }
};

TEST_F(Spirits, TheFaunGivesABranchToTheChosenRivalAndTheNaiadACard) {
  Wake(kFaunAndNaiad);
  app.Click("FaunZoomButton");
  app.WaitFor("Opponent1");
  EXPECT_FALSE(app.Sees("Opponent2"));
  app.Click("Opponent1");
  AwaitGift();
  const std::vector<PlayerPtr>& rivals = Hub().playerController->GetEnemies();
  // Opponents are numbered from zero, so the click on Opponent1 must reach rivals[1] and leave
  // rivals[0] as it was.
  EXPECT_EQ(rivals[0]->reserve.commonBranches, 0);
  EXPECT_EQ(rivals[1]->reserve.commonBranches, 1);
  EXPECT_TRUE(app.Sees("Dryad"));
  EXPECT_FALSE(app.Sees("Faun"));

  app.Click("NaiadZoomButton");
  app.WaitFor("NaiadPanel");
  app.Run(0.2F);
  app.Click(River().cards[2]->Self());
  EXPECT_EQ(River().cards[2]->GetState(), CardState::Draw);
  app.Click("DrawButton");
  AwaitGift();
  // Both cards held were spent in Wake, so the bud from place 2 of the river is the whole hand.
  EXPECT_EQ(Me().hand, std::vector{kBudFaun});
  EXPECT_EQ(River().GetCardsCount(), 4);
  EXPECT_TRUE(app.Sees("Pegee"));
}

TEST_F(Spirits, TheDryadGivesOnePieceAndThePegeeOneOfThreeCards) {
  Wake(kDryadAndPegee);
  app.Click("DryadZoomButton");
  Rules().CurrentTerra().ClickAction();
  Rules().CurrentAqua().ClickAction();
  AwaitGift();
  // One piece was left to place and the gift adds one, which makes 2; a second use by the extra
  // clicks would show here.
  EXPECT_EQ(Rules().toGrow, 2) << "clicks during a use start nothing";

  Rules().discard.clear();
  app.Click("PegeeZoomButton");
  const auto shown = [&](const char* name) { return app.WaitFor(name).Get<CardUI>()->GetID(); };
  // The ids are read before the click, while the three cards are still on show.
  const CardIds others{shown("SourceCard0"), shown("SourceCard2")};
  const CardIds kept{shown("SourceCard1")};
  app.Click("SourceCard1");
  AwaitGift();
  EXPECT_EQ(Me().hand, kept);
  EXPECT_EQ(Hand().GetCardsCount(), 1);
  EXPECT_EQ(Rules().discard, others);
}

TEST_F(Spirits, TheDryadGlowsOnlyWhileThereIsASlotForHerPiece) {
  Wake(kDryadAndPegee);
  for (int spare : {0, 1}) {
    // With spare at 0 the pieces still to grow already fill the slots, so one more would have no
    // place; with 1 there is room.
    Rules().toGrow = Rules().GetPlaceHolderCount() - spare;
    app.Step(2);
    EXPECT_EQ(Rules().CurrentTerra().IsInteractuable(), spare > 0);
  }
}

TEST_F(Spirits, AFigureThatIsHiddenAndShownAtOnceStays) {
  Rules().InitSpirits(false);
  app.Run(3);
  EXPECT_TRUE(Rules().CurrentTerra().target->IsShown());
  EXPECT_TRUE(Rules().CurrentAqua().target->IsShown());
}

}  // namespace
}  // namespace commonwood
