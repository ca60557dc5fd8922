/*
 * Drives the hand and the river of a table with two bots, by clicks and by the calls that unlock
 * cards. A test first lays its cards with Hold or LayRiver, then unlocks the hand, since a locked
 * card ignores its click. Pickable turns the state of the hand into a string with one mark for
 * each place.
 */
#include <ranges>

#include "board/CardTable.h"
#include "engine/render/Composition.h"

namespace commonwood {
namespace {

class Cards : public CardTable {
 protected:
  /// An x for each card of the hand that can be picked, a dot for the others.
  static std::string Pickable() {
    std::string marks;
    for (const Link<Card>& card : Hand().cards) marks += card->interactuable ? 'x' : '.';
    return marks;
  }

  void Pick(std::initializer_list<int> places) {
    Hand().SetInteractuables(true, false);
    for (int place : places) app.Click(Hand().cards.at(place)->Self());
  }
};

TEST_F(Cards, EveryCardOfAFullHandTakesItsOwnClickAndComesDownAgain) {
  Hold(std::vector(9, kLeafFaun));
  // Clicking from the last place to the first makes the order of selection the reverse of the
  // hand, so a click that landed on a neighbour would show.
  Pick({8, 7, 6, 5, 4, 3, 2, 1, 0});
  EXPECT_TRUE(std::ranges::equal(Hand().cards, Hand().selecteds | std::views::reverse));

  Hand().SetInteractuables(false, false);
  for (const Link<Card>& card : Hand().cards) EXPECT_FALSE(card->isSelected || card->gr->IsBig());
}

TEST_F(Cards, HoverIsSteadyAndDoesNotStopACardInFlight) {
  Hold({});
  Hand().AddCard(kJoker, {9, 6, 0});
  Card& card = *Hand().cards[0];
  // The pointer stays near one corner while the card flies in from {9, 6, 0}.
  app.HoverAt(ScreenRectOf(card.Self()).max - Vec2(20, 3));
  for (int frame = 0; frame < 40; ++frame) {
    app.Step();
    ASSERT_TRUE(card.gr->IsBig());
  }
  EXPECT_NEAR(card.gr->Self().Position().x, card.Self().Position().x, 0.01F);
}

TEST_F(Cards, ClicksChangeNothingOnALockedCardOrInAPause) {
  Hold({kLeafFaun});
  Object& card = Hand().cards[0]->Self();
  app.Click(card);
  Hand().SetInteractuables(true, false);
  Time().timeScale = 0;
  app.Click(card);
  app.Click(River().cards[0]->Self());
  EXPECT_EQ(Hand().GetSelectedCount() + River().GetSelectedCount(), 0);
}

TEST_F(Cards, TheSelectionNarrowsWhatCanBePicked) {
  Hold({kJoker, kLeafDryad, kBranchFaun, kBudFaun, kBranchNaiad, kFlute, kLeafFaun});
  Hand().EnablePlayItems({TipoPieza::bud});
  EXPECT_EQ(Pickable(), "x..x...");

  Pick({0});
  EXPECT_EQ(Hand().GetSelectedItem(), cardItem::joker);
  Pick({1});
  EXPECT_EQ(Hand().GetSelectedItem(), cardItem::leaf);
  Hand().EnablePlayItemsSelecteds();
  // With the joker and a leaf chosen, the joker counts as a leaf: places 0, 1 and 6 are open, and
  // the bud at 3 has closed.
  EXPECT_EQ(Pickable(), "xx....x");

  Hand().DisableItems();
  EXPECT_TRUE(Hand().EnableSpiritCards(cardItem::leaf));
  EXPECT_EQ(Pickable(), "..xx.x.") << "the two fauns of other items, and the flute";

  Hold({kBranchFaun, kBranchNaiad, kJoker, kJoker});
  EXPECT_FALSE(Hand().EnableSpiritCards(cardItem::leaf));
}

TEST_F(Cards, TheRiverRunsRightToLeftAndKeepsItsSpacing) {
  LayRiver({kLeafFaun, kBranchFaun, kJoker});
  EXPECT_FLOAT_EQ(River().cards[0]->Self().localPosition.x, River().maxDistance / 4);

  River().SelectItems(cardItem::leaf);
  // The repeated call must neither add a card twice nor drop it.
  River().SelectItems(cardItem::leaf);
  EXPECT_EQ(River().selecteds, (river::List{River().cards[0], River().cards[2]}));
}

TEST_F(Cards, RiverCardsVanishInTurnWithTheirPictures) {
  const river::List taken = River().cards;
  const Link<RiverGR> picture = taken[0]->gr;
  std::vector<int> gone;
  // Removal runs 2, 0, 1, but the number given to PlayFX sets the turn, so the callbacks still
  // report 0, 1, 2.
  for (int turn : {2, 0, 1}) {
    River().RemoveCard(*taken[turn]);
    taken[turn]->PlayFX(turn, [&gone, turn] { gone.push_back(turn); });
  }
  app.Run(5);
  EXPECT_EQ(gone, (std::vector{0, 1, 2}));
  EXPECT_FALSE(taken[0] || picture);
}

}  // namespace
}  // namespace commonwood
