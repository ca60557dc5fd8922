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
    Rules().posTerra = Rules().posAqua = figures;
    Rules().InitSpirits(false);
    LayRiver({kLeafFaun, kLeafDryad, kBudFaun, kFlute});
    Hold({kBranchFaun, kFlute});
    play.Click("PlayOption");
    for (const Link<Card>& card : Hand().cards) {
      play.Run(0.2F);
      play.Click(card->Self());
    }
    play.Click("ToPlaceButton");
    ASSERT_TRUE(play.RunUntil([] { return Rules().IsSpiritActive(); }));
  }

  void AwaitGift() {
    ASSERT_TRUE(play.RunUntil([] { return !LoadSpirit::inUse; }, 10));
    play.Run(2);
  }
};

TEST_F(Spirits, TheFaunGivesABranchToTheChosenRivalAndTheNaiadACard) {
  Wake(kFaunAndNaiad);
  play.Click("FaunZoomButton");
  play.WaitFor("Opponent1");
  EXPECT_FALSE(play.Sees("Opponent2"));
  play.Click("Opponent1");
  AwaitGift();
  const std::vector<PlayerPtr>& rivals = Hub().playerController->GetEnemies();
  EXPECT_EQ(rivals[0]->reserve.commonBranches, 0);
  EXPECT_EQ(rivals[1]->reserve.commonBranches, 1);
  EXPECT_TRUE(play.Sees("Dryad"));
  EXPECT_FALSE(play.Sees("Faun"));

  play.Click("NaiadZoomButton");
  play.WaitFor("NaiadPanel");
  play.Run(0.2F);
  play.Click(River().cards[2]->Self());
  EXPECT_EQ(River().cards[2]->GetState(), CardState::Draw);
  play.Click("DrawButton");
  AwaitGift();
  EXPECT_EQ(Me().hand, std::vector{kBudFaun});
  EXPECT_EQ(River().GetCardsCount(), 4);
  EXPECT_TRUE(play.Sees("Pegee"));
}

TEST_F(Spirits, TheDryadGivesOnePieceAndThePegeeOneOfThreeCards) {
  Wake(kDryadAndPegee);
  play.Click("DryadZoomButton");
  Rules().CurrentTerra().ClickAction();
  Rules().CurrentAqua().ClickAction();
  AwaitGift();
  EXPECT_EQ(Rules().toGrow, 2) << "clicks during a use start nothing";

  Rules().discard.clear();
  play.Click("PegeeZoomButton");
  const auto shown = [&](const char* name) { return play.WaitFor(name).Get<CardUI>()->GetID(); };
  const CardIds others{shown("SourceCard0"), shown("SourceCard2")};
  const CardIds kept{shown("SourceCard1")};
  play.Click("SourceCard1");
  AwaitGift();
  EXPECT_EQ(Me().hand, kept);
  EXPECT_EQ(Hand().GetCardsCount(), 1);
  EXPECT_EQ(Rules().discard, others);
}

TEST_F(Spirits, TheDryadGlowsOnlyWhileThereIsASlotForHerPiece) {
  Wake(kDryadAndPegee);
  for (int spare : {0, 1}) {
    Rules().toGrow = Rules().GetPlaceHolderCount() - spare;
    play.Step(2);
    EXPECT_EQ(Rules().CurrentTerra().IsInteractuable(), spare > 0);
  }
}

TEST_F(Spirits, AFigureThatIsHiddenAndShownAtOnceStays) {
  Rules().InitSpirits(false);
  play.Run(3);
  EXPECT_TRUE(Rules().CurrentTerra().target->IsShown());
  EXPECT_TRUE(Rules().CurrentAqua().target->IsShown());
}

}  // namespace
}  // namespace commonwood
