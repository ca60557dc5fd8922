/*
 * Checks the arithmetic of the rules on plain values, without a scene or a match: the deck, what
 * played cards earn, how room limits that, and what the bot picks. Cards are written as names and
 * turned into faces, and each table row is one worked case.
 */
#include "rules/Earnings.h"

#include <gmock/gmock.h>

#include "rules/BotChoices.h"
#include "rules/Faces.h"

namespace commonwood {
namespace {

using enum cardItem;
using testing::ElementsAre;

constexpr Figures kDryadAndNaiad{cardSpirit::dryade, cardSpirit::naiade};

TEST(Deck, HoldsFewerCopiesOfRarerItems) {
  const CardIds deck = FullDeck();
  EXPECT_EQ(deck.size(), kDeckSize);
  // The samples include neighbours where the number changes, such as Card_003 with five copies and
  // Card_004 with four.
  const std::pair<const char*, int> copies[] = {{"Card_000", 5}, {"Card_003", 5}, {"Card_004", 4},
                                                {"Card_009", 3}, {"Card_010", 3}, {"Card_015", 2},
                                                {"Card_016", 6}, {"Card_017", 6}};
  for (const auto& [id, count] : copies) EXPECT_EQ(std::ranges::count(deck, std::string(id)), count) << id;
}

TEST(Earnings, ItemsJokersPairsAndFlutes) {
  const struct {
    const char* cards;
    cardItem item;
    Earnings expected;
  } plays[] = {
      {"bud-d bud-p", bud, {2, true, false}},      {"bud-n joker", bud, {2, false, true}},
      {"leaf-d flower-d", bud, {1, false, false}}, {"leaf-d flower-d branch-n", bud, {1, false, false}},
      {"flute", joker, {0, true, true}},           {"bud-f flute leaf-p", bud, {1, true, true}},
  };
  for (const auto& play : plays) {
    EXPECT_EQ(Earn(Faces(play.cards), play.item, kDryadAndNaiad), play.expected) << play.cards;
  }
}

TEST(Earnings, AreCappedBySpotsAndFlowersByTheReserveToo) {
  const struct {
    int earned;
    cardItem item;
    Room room;
    bool dryad;
    Allowance expected;
  } plays[] = {
      {3, bud, Spots(9, 9, 5, 0), true, {3, false, false}},
      {3, bud, Spots(9, 9, 3, 0), true, {3, false, true}},
      {3, bud, Spots(9, 9, 2, 0), true, {2, true, true}},
      {3, bud, Spots(9, 9, 2, 0), false, {2, true, false}},
      {3, flower, Spots(9, 9, 9, 4, 1), false, {1, true, false}},
      {2, flower, Spots(9, 9, 9, 4, 2), true, {2, false, true}},
      {3, leaf, Spots(9, 9, 9, 4, 0), false, {3, false, false}},
  };
  for (const auto& play : plays) {
    // The distance from the start of the table names the row that failed.
    EXPECT_EQ(Allow(play.earned, play.item, play.room, play.dryad), play.expected) << &play - plays;
  }
}

TEST(BotChoices, PlaysTheFirstItemThatFitsWithAFluteAndEveryPair) {
  const struct {
    const char* hand;
    cardItem item;
    const char* itemCards;
    const char* pairCards;
    int pieces;
  } plays[] = {
      {"flower-d leaf-f joker leaf-n", leaf, "leaf-f leaf-n", "", 3},
      {"leaf-f bud-p branch-p flower-p", leaf, "leaf-f", "bud-p branch-p flower-p", 3},
      {"leaf-f bud-p flute branch-p flower-p flute", leaf, "leaf-f", "flute bud-p branch-p flower-p", 4},
      {"flower-d joker joker", joker, "joker joker", "", 2},
      {"flower-d flower-d", joker, "", "flower-d flower-d", 1},
      {"flute flower-d", joker, "", "flute", 0},
  };
  for (const auto& expected : plays) {
    SCOPED_TRACE(expected.hand);
    const BotPlay play = ChooseBotPlay(Faces(expected.hand), Spots(5, 5, 5, 0).kinds);
    EXPECT_EQ(play.item, expected.item);
    EXPECT_EQ(Ids(play.itemCards), Ids(Faces(expected.itemCards)));
    EXPECT_EQ(Ids(play.pairCards), Ids(Faces(expected.pairCards)));
    EXPECT_EQ(play.Earn(Faces("leaf-d bud-d flute"), kDryadAndNaiad).pieces, expected.pieces);
  }
}

TEST(BotChoices, RanksCardsByTheirNumber) {
  const CardIds cards = {"Card_009", "Card_016", "Card_003", "Card_016"};
  // The results are positions in the list, not ids. Equal cards keep their order, so the two
  // copies of Card_016 come out as 1 and 3. Asking for more than there are gives them all, and a
  // negative count gives none.
  EXPECT_THAT(HighestCards(cards, 2), ElementsAre(1, 3));
  EXPECT_THAT(LowestCards(cards, 2), ElementsAre(2, 0));
  EXPECT_EQ(HighestCards(cards, 6).size(), 4);
  EXPECT_TRUE(LowestCards(cards, -1).empty());
}

}  // namespace
}  // namespace commonwood
