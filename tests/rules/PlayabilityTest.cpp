/*
 * Checks, without a running game, which cards may be selected and how a row of taps settles what a
 * play is for. Table holds a hand and a selection: each tap or return moves one card between them,
 * hands the move to the selection state and keeps the step that comes back. The tests then compare
 * the item, whether the play can be confirmed, whether the player is asked for an item, and which
 * cards are still enabled.
 */
#include "rules/Playability.h"

#include <gtest/gtest.h>

#include "rules/Faces.h"

namespace commonwood {
namespace {

using enum cardItem;

/// A hand at the table, tapped card by card as the rules allow.
struct Table : Playability {
  // Outlives a step that says nothing about it, while asked is set anew by each step.
  bool confirmable = false;
  bool asked = false;

  explicit Table(const char* hand, Room spots = Spots(9, 9, 9, 9)) {
    unselected = Faces(hand);
    room = std::move(spots);
  }

  Table& Tap(const char* names) {
    for (const CardFace& card : Faces(names)) {
      // Each card must be allowed by the selection as the taps before it left it, so the order of
      // the names matters.
      EXPECT_TRUE(TestEnable(card)) << card.id;
      // The card changes lists before the state hears of it, so HasPair is asked with the card
      // already selected.
      Move(card, unselected, selected);
      Follow(state.Select(card, HasPair(card), room.Offers(card.kind)));
    }
    return *this;
  }

  Table& PutBack(const char* name) {
    const CardFace card = Face(name);
    EXPECT_TRUE(CanDeselect(card)) << name;
    Move(card, selected, unselected);
    Follow(state.Deselect(card, selected));
    return *this;
  }

  Table& Name(cardItem item) {
    // An item may only be named in answer to a question, and the exchange uses that question up.
    EXPECT_TRUE(std::exchange(asked, false));
    state.item = item;
    confirmable = true;
    return *this;
  }

  void ExpectEnabled(const char* names) const {
    CardIds enabled;
    for (const CardFace& card : unselected) {
      if (TestEnable(card)) enabled.push_back(card.id);
    }
    // The comparison is ordered. Cards put back join the end of the hand, so the names have to be
    // listed that way.
    EXPECT_EQ(enabled, Ids(Faces(names))) << names;
  }

 private:
  static void Move(const CardFace& card, CardFaces& from, CardFaces& to) {
    // Only the first card with the id is taken, so two copies of leaf-d move one at a time. The
    // card has to be in the list, because erasing at the end isn't allowed.
    from.erase(std::ranges::find(from, card.id, &CardFace::id));
    to.push_back(card);
  }

  void Follow(const SelectionStep& step) {
    confirmable = step.confirmable.value_or(confirmable);
    asked = step.askItem;
  }
};

TEST(Playability, CountsFlutesJokersPlaceableItemsAndPairs) {
  // Counted for a play of leaves. Flower-d and bud-d share a spirit and count one each, while
  // bud-f beside them has no partner and adds nothing.
  const std::pair<const char*, int> hands[] = {
      {"flute joker", 2}, {"flower-d bud-f", 0}, {"flower-d bud-d bud-f", 2}, {"leaf-d flower-n", 1}};
  for (const auto& [hand, count] : hands)
    EXPECT_EQ(TestEnableCount(Faces(hand), {TipoPieza::leaf}), count) << hand;
}

TEST(Playability, APairMustBuyAKindThatItsCardsDoNotShow) {
  // Only leaves and flowers have spots, and this pair shows both, so nothing is left for it to
  // buy. With bud-d in place of flower-d it can buy a flower, unless the blossoms are 0.
  EXPECT_FALSE(Table("", Spots(0, 5, 0, 5)).CanPutPair(Face("flower-d"), Face("leaf-d")));
  EXPECT_TRUE(Table("", Spots(0, 5, 0, 5)).CanPutPair(Face("bud-d"), Face("leaf-d")));
  EXPECT_FALSE(Table("", Spots(0, 5, 0, 5, 0)).CanPutPair(Face("bud-d"), Face("leaf-d")));

  Table table("leaf-d leaf-f", Spots(0, 5, 0, 0));
  EXPECT_FALSE(table.Tap("leaf-d").CanPair(Face("bud-n")));
  EXPECT_TRUE(table.Tap("leaf-f").CanPair(Face("bud-n")));
}

TEST(Playability, OneCardMoreThanTheSpotsMayBeSelectedButBranchesNeverRunOut) {
  Table buds("bud-d bud-f bud-n bud-p joker flute", Spots(9, 9, 2, 9));
  buds.Tap("bud-d bud-f").ExpectEnabled("bud-n bud-p joker flute");
  // Two buds fill both spots and a third is still allowed. After that bud-p and the joker are off
  // and only the flute is left.
  buds.Tap("bud-n").ExpectEnabled("flute");
  // Three buds are selected, but only two spots can be filled.
  EXPECT_EQ(buds.PlaceCount(), 2);

  Table("branch-d branch-f branch-n", Spots(1, 0, 0, 0)).Tap("branch-d branch-f").ExpectEnabled("branch-n");
}

TEST(Selection, TheTapsDecideTheItem) {
  // As the item, joker means that it is still open. Leaf-d and bud-d share a spirit and could be a
  // pair, so the player is asked; leaf-d and bud-n can't be, so the item is leaf and the play
  // waits for bud-n's partner.
  const struct {
    const char* taps;
    cardItem item;
    bool confirmable;
    bool asked;
  } cases[] = {
      {"branch-p", branch, true, false},
      {"leaf-d", joker, true, false},
      {"leaf-d leaf-f", leaf, true, false},
      {"leaf-d joker", leaf, true, false},
      {"leaf-d leaf-d", joker, false, true},
      {"leaf-d bud-d", joker, false, true},
      {"leaf-d bud-n", leaf, false, false},
      {"leaf-d bud-n flower-n", leaf, true, false},
      {"branch-p leaf-d", branch, false, false},
      {"branch-p leaf-d bud-d", branch, true, false},
      {"joker", joker, false, true},
      {"flute", joker, true, false},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.taps);
    // The hand holds leaf-d twice, so the case that taps it twice selects both copies and puts
    // nothing back.
    Table table("branch-p leaf-d leaf-d leaf-f bud-d bud-n flower-n joker flute");
    table.Tap(expected.taps);
    EXPECT_EQ(table.state.item, expected.item);
    EXPECT_EQ(table.confirmable, expected.confirmable);
    EXPECT_EQ(table.asked, expected.asked);
  }
}

TEST(Selection, AnOpenPairWaitsForItsSpiritAndBreaksWhenACardIsPutBack) {
  Table table("leaf-p leaf-f bud-d flower-d bud-n joker flute flute");
  // Bud-n is missing because no other card in the hand has its spirit.
  table.Tap("leaf-p").ExpectEnabled("leaf-f bud-d flower-d joker flute flute");
  table.Tap("flute bud-d").ExpectEnabled("flower-d");
  // Bud-d still waits for a partner, so the leaf it was added to has to stay.
  EXPECT_FALSE(table.CanDeselect(Face("leaf-p")));

  // Taking away bud-d opens the pair again from the other side, and now bud-d is the only card
  // that closes it.
  EXPECT_FALSE(table.Tap("flower-d").PutBack("bud-d").confirmable);
  table.ExpectEnabled("bud-d");
  EXPECT_TRUE(table.PutBack("flower-d").confirmable);
  EXPECT_EQ(table.state.item, leaf);
}

TEST(Selection, PuttingCardsBackAroundAFlute) {
  Table table("leaf-d flute");
  EXPECT_TRUE(table.Tap("leaf-d flute").PutBack("flute").confirmable);
  EXPECT_EQ(table.state.item, leaf);
  // Here the leaf goes and the flute stays. Such a leftover flute can't be confirmed, although a
  // flute tapped first can.
  EXPECT_FALSE(table.Tap("flute").PutBack("leaf-d").confirmable);
  EXPECT_EQ(table.state.item, joker);
}

TEST(Selection, JokersLeftAloneKeepTheItemThePlayerNames) {
  Table table("leaf-d joker bud-f");
  // Leaf-d is back in the hand but not enabled, since the joker now stands for a bud.
  table.Tap("leaf-d joker").PutBack("leaf-d").Name(bud).ExpectEnabled("bud-f");
  EXPECT_EQ(table.PlaceCount(), 1);
}

}  // namespace
}  // namespace commonwood
