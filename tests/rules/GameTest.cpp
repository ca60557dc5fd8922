/*
 * Plays whole turns through the buttons, cards and slots of the running game and then looks at the
 * rules' state. A test usually rigs the hand and the river, clicks an option, taps cards and
 * confirms, and waits where the game needs time to move on. Tapping a chosen card again puts it
 * back, which several tests use to reach a selection that can't be had directly. Hands and piles
 * are compared by card id.
 */
#include "rules/AtTheTable.h"

#include "engine/ui/Text.h"
#include "presentation/DinamicText.h"
#include "presentation/LabelLocator.h"

namespace commonwood {
namespace {

using testing::UnorderedElementsAreArray;

// Matches ids in any order, since the order in which cards reach a hand or pile isn't the point of
// these tests.
auto Are(const char* names) { return UnorderedElementsAreArray(Ids(Faces(names))); }

TEST_F(AtTheTable, TheDiscardPileReplacesTheDeckWhenItsLastCardIsDrawn) {
  Rules().deck = {"Card_005"};
  Rules().discard = {"Card_001", "Card_002"};
  EXPECT_EQ(Rules().DrawCard(), "Card_005");
  // The refill belongs to the draw that empties the deck, not to the next one. The comparison is
  // ordered, so the pile has to come over as it lay.
  EXPECT_EQ(Rules().deck, (CardIds{"Card_001", "Card_002"}));
  EXPECT_TRUE(Rules().discard.empty());
}

TEST_F(AtTheTable, DrawingNeedsExactlyTwoCardsAndEndsWithADiscardDownToSix) {
  Rig("leaf-d leaf-f leaf-n leaf-p bud-d bud-f", "joker flute flower-d branch-p");
  app.Click("DrawOption");
  // Three are tapped, one too many, so the button must stay shut until the flute is put back.
  TapRiver("joker flute flower-d");
  app.Run(1);
  EXPECT_FALSE(app.CanClick("DrawButton"));
  TapRiver("flute");
  app.Click("DrawButton");

  // Six cards and two drawn make eight, so two have to go. One pick alone doesn't open the button.
  Await(State::Discard);
  TapHand("leaf-d");
  app.Run(1);
  EXPECT_FALSE(app.CanClick("DiscardButton"));
  TapHand("bud-f");
  app.Click("DiscardButton");
  AwaitTurnOf(Bot());
  EXPECT_THAT(Me().hand, Are("leaf-f leaf-n leaf-p bud-d joker flower-d"));
  EXPECT_THAT(Rules().discard, Are("leaf-d bud-f"));
  EXPECT_EQ(Rules().river_->GetCardsCount(), kRiverSize);
}

// One card in hand, four from the river and one from the deck make six, the hand limit. The deck's
// card isn't rigged, so the hand is only checked for holding the other five.
TEST_F(AtTheTable, GrowingFillsTheHandFromTheRiverAndThenTheDeck) {
  Rig("leaf-d", "joker flute flower-d branch-p");
  const size_t pieces = Rules().GetPieces().size();
  app.Click("GrowOption");
  app.Run(3);
  app.Click("Slot");
  AwaitTurnOf(Bot());
  // The single click on a slot adds ten pieces: one, and three times three more.
  EXPECT_EQ(Rules().GetPieces().size(), pieces + 1 + 3 * 3);
  EXPECT_EQ(Me().reserve.trunk, 0);
  EXPECT_EQ(Me().GetCardNumber(), kHandLimit);
  EXPECT_THAT(Me().hand, testing::IsSupersetOf(Ids(Faces("leaf-d joker flute flower-d branch-p"))));
}

TEST_F(AtTheTable, APlayEarnsItsCardsPairsAndTheRiverAndPiecesCanBeTakenBack) {
  Rig("bud-d leaf-n flower-n", "bud-f flute leaf-d branch-p", kDryad, kNaiad);
  app.Click("PlayOption");
  TapHand("bud-d leaf-n flower-n");
  ConfirmPlay();
  // One for bud-d, one for the pair leaf-n and flower-n, and one for bud-f in the river. The
  // river's flute earns nothing.
  EXPECT_EQ(Rules().toGrow, 3);
  EXPECT_TRUE(Rules().terra);
  EXPECT_FALSE(Rules().aqua);
  EXPECT_THAT(Rules().discard, Are("bud-d leaf-n flower-n"));
  EXPECT_EQ(Rules().river_->GetCardsCount(), kRiverSize);

  // All three pieces are placed, which is what opens the finish button. Taking one back leaves one
  // to grow and shuts it again.
  for (int i = 0; i < 3; ++i) app.Click("Slot");
  app.Run(3);
  EXPECT_TRUE(app.CanClick("FinishButton"));
  app.Click("TakeBack");
  app.Run(1);
  EXPECT_FALSE(app.CanClick("FinishButton"));
  EXPECT_EQ(Rules().toGrow, 1);
  EXPECT_EQ(Me().reserve.buds, 3);
}

TEST_F(AtTheTable, TheCountShowsWhatASelectionEarnsWhileItCouldStillBecomeAPair) {
  // The branch's spirit has a partner in the hand, so the play's item stays open until it is confirmed.
  Rig("branch-d leaf-d", "branch-f branch-n bud-p leaf-p");
  app.Click("PlayOption");
  TapHand("branch-d");
  app.Run(0.5F);
  ASSERT_TRUE(app.CanClick("ToPlaceButton"));
  const LabelLocator& chooser = *Gui().PlaceItemsPanel->label;
  EXPECT_TRUE(chooser.IsLive());
  EXPECT_TRUE(chooser.cards.at(kOwnBranch)->IsActive());
  // One for branch-d and one for each of the two branches in the river. The river's bud-p and
  // leaf-p share a spirit but add nothing.
  EXPECT_EQ(Gui().PlaceItemsPanel->text->text, "3");
  EXPECT_FALSE(app.Sees("Advice")) << "the count takes the advice's place";
  ConfirmPlay();
  EXPECT_EQ(Rules().toGrow, 3);
}

TEST_F(AtTheTable, WhatThePlayerIsToldAgreesWithTheNumberOfCards) {
  for (const auto& [taps, prompt, button] :
       {std::tuple{"leaf-d", "Add more cards, or play this one", "Play it"},
        {"leaf-d leaf-f", "Add more cards, or play these", "Play these"}}) {
    // Each round rigs the table afresh, and the back button below leaves the play unfinished so
    // that the next round can start from the options.
    Rig("leaf-d leaf-f", "bud-d bud-f bud-n bud-p");
    app.Click("PlayOption");
    TapHand(taps);
    app.Run(0.5F);
    EXPECT_TRUE(app.Sees(prompt)) << taps;
    EXPECT_EQ(app.Find("ToPlaceButton")->GetBelow<Text>()->text, button) << taps;
    app.Click("BackButton");
  }

  for (const auto& [hand, choose, chosen] :
       {std::tuple{"leaf-d leaf-f leaf-n leaf-p branch-d", "Choose a card to discard",
                   "Discard it, or choose differently"},
        {"leaf-d leaf-f leaf-n leaf-p branch-d branch-f", "Choose cards to discard",
         "Discard them, or choose differently"}}) {
    Rig(hand, "bud-d bud-f bud-n bud-p");
    app.Click("DrawOption");
    TapRiver("bud-d bud-f");
    app.Click("DrawButton");
    app.WaitFor(choose);
    // Two drawn cards turn a hand of five into seven, one over the limit, and a hand of six into
    // eight. The first round therefore discards one card and the second two, which is what the
    // singular and plural texts hang on.
    TapHand(Me().GetCardNumber() == kHandLimit + 1 ? "leaf-d" : "leaf-d leaf-f");
    app.Run(0.5F);
    EXPECT_TRUE(app.Sees(chosen)) << hand;
    app.Click("DiscardButton");
    // The bot's turn has to come and go before the draw option is back for the next round.
    AwaitTurnOf(Bot());
    AwaitTurnOf(Me());
    app.WaitFor("DrawOption");
  }
}

TEST_F(AtTheTable, RiverCardsOfAnAbandonedItemEarnNothing) {
  Rig("leaf-d joker", "leaf-f leaf-n leaf-p bud-d");
  app.Click("PlayOption");
  // The second tap on leaf-d puts it back and leaves the joker alone, so the player is asked for
  // an item again.
  TapHand("leaf-d joker leaf-d");
  app.Click("JokerBranch");
  ConfirmPlay();
  // The joker, now a branch, earns its one piece. The two leaves in the river matched the item
  // given up and must not count.
  EXPECT_EQ(Rules().toGrow, 1);
}

TEST_F(AtTheTable, APlayThatEarnsNothingLeavesNoSlotsOnShow) {
  // The preview counts the flute and half a pair as a piece; the play doesn't.
  Rig("joker leaf-f bud-f branch-f flute", "");
  app.Click("PlayOption");
  TapHand("joker");
  app.Click("JokerLeaf");
  // The joker and leaf-f are each tapped twice and so put back. What stays selected is bud-f and
  // the flute, with the item still a leaf: no leaf to place and no whole pair.
  TapHand("leaf-f joker bud-f leaf-f flute");
  app.Run(0.5F);
  ASSERT_TRUE(app.Sees("Slot"));
  ConfirmPlay();
  EXPECT_EQ(Rules().toGrow, 0);
  EXPECT_FALSE(app.Sees("Slot"));
}

TEST_F(AtTheTable, APlayInTwoStepsWaitsForWholePairs) {
  Rig("leaf-d bud-f branch-f flute", "leaf-p");
  app.Click("PlayOption");
  TapHand("leaf-d");
  // Confirming the items first fixes the leaf, so the cards tapped from here on can only be pairs.
  Gui().ConfirmItems();
  app.Run(2);
  // After bud-f the pair is half done and the button is off; branch-f shares its spirit and
  // completes it.
  for (const auto& [card, whole] : {std::pair("bud-f", false), std::pair("branch-f", true)}) {
    TapHand(card);
    app.Step(2);
    EXPECT_EQ(Gui().toPlaceButton->IsActive(), whole);
  }
  Gui().ConfirmSpirit();
  // One for leaf-d, one for the pair and one for leaf-p in the river.
  EXPECT_TRUE(app.RunUntil([] { return Rules().toGrow == 3; }, 10));
}

TEST_F(AtTheTable, TheNaiadTakesAwayThePieceOfTheCardSheTakes) {
  Rig("leaf-n", "leaf-f bud-d bud-f bud-n", kFaun, kNaiad);
  app.Click("PlayOption");
  TapHand("leaf-n");
  ConfirmPlay();
  // Leaf-n itself and the river's leaf-f. When the Naiad moves leaf-f to the hand, the river no
  // longer holds it and the count falls to one.
  EXPECT_EQ(Rules().toGrow, 2);
  UseNaiad("leaf-f");
  EXPECT_EQ(Rules().toGrow, 1);
  EXPECT_THAT(Me().hand, Are("leaf-f"));
}

TEST_F(AtTheTable, AFluteAloneEarnsNoPieceEvenAfterTheNaiad) {
  // The joker in the river is there on purpose: a flute alone leaves the item at joker, so a count
  // that merely compared items would find a match.
  Rig("flute", "joker bud-d bud-f bud-n", kFaun, kNaiad);
  app.Click("PlayOption");
  TapHand("flute");
  ConfirmPlay();
  UseNaiad("bud-d");
  EXPECT_EQ(Rules().toGrow, 0);
  // With nothing to place, the turn must still be able to end.
  EXPECT_TRUE(app.CanClick("FinishButton"));
}

TEST_F(AtTheTable, FlowerSpotsAreThoseForFruitsAndOneForTheCommonFlower) {
  for (const PlayerColor color : {PlayerColor::red, PlayerColor::blue, PlayerColor::blue}) {
    TreeController& tree = *Rules().tree;
    tree.SetPiece(*tree.GetPlaceHolders(TipoPieza::branch, false).at(0), color, true);
    // The spot belongs to the branch set just before, which is read as the last of the pieces, so
    // nothing may be placed in between.
    tree.SetPiece(*tree.GetPieces().back()->placeHolder.at(3), color, true);
  }
  // The two reserves don't simply add up. Three fruits alone give 1 spot and the common flower
  // alone gives 3, yet together they give 2.
  const struct { int fruits, flower, spots; } reserves[] = {{3, 1, 2}, {3, 0, 1}, {0, 1, 3}, {0, 0, 0}};
  for (const auto& [fruits, flower, spots] : reserves) {
    Me().reserve = {.fruits = fruits, .flower = flower};
    EXPECT_EQ(Rules().GetPlaceHolderCount(TipoPieza::flower), spots) << fruits << " and " << flower;
  }
}

TEST_F(AtTheTable, TheGameDiscardsTheLightestCardsForAPlayerOutOfTime) {
  Rig("leaf-d leaf-f leaf-n leaf-p bud-d bud-f bud-n bud-p", "joker flute flower-d branch-p");
  // Only the naiad's cards weigh 1, so leaf-n and bud-n are the lightest. Eight cards need just
  // those two to go.
  for (const Link<Card>& card : Rules().hand->cards)
    card->peso = card->GetSpirit() == cardSpirit::naiade ? 1 : 2;
  Rules().DiscardUpToSix();
  EXPECT_THAT(Rules().discard, Are("leaf-n bud-n"));
  EXPECT_EQ(Me().GetCardNumber(), kHandLimit);
}

// Eight cards in hand mean that two must go. One pick is topped up with the lightest card, leaf-n;
// of three picks only the first two are taken.
TEST_F(AtTheTable, OutOfTimeThePlayersOwnPicksAreDiscardedButNoMoreThanNeeded) {
  const struct {
    const char* picked;
    const char* discarded;
  } cases[] = {
      {"joker", "joker leaf-n"},
      {"joker flute flower-d", "joker flute"},
  };
  for (const auto& [picked, discarded] : cases) {
    SCOPED_TRACE(picked);
    // Every round adds to the same pile, so the cards of the round before have to be cleared
    // first.
    Rules().discard.clear();
    Rig("leaf-d leaf-f leaf-n leaf-p bud-d joker flute flower-d", "bud-n bud-p branch-p branch-d");
    for (const Link<Card>& card : Rules().hand->cards) card->peso = card->id == Face("leaf-n").id ? 1 : 2;
    // No draw led up to this hand, so it is opened for taps directly.
    Rules().EnableHand();
    TapHand(picked);
    Rules().DiscardUpToSix();
    EXPECT_THAT(Rules().discard, Are(discarded));
    EXPECT_EQ(Me().GetCardNumber(), kHandLimit);
  }
}

TEST_F(AtTheTable, ABotPlacesAndPaysForTheVariantItChoseWhateverThePlayerChoseLast) {
  Grow(TipoPieza::bud, 1);
  Rig("flower-d", "leaf-d leaf-f leaf-n leaf-p");
  app.Click("PlayOption");
  TapHand("flower-d");
  app.Run(1);
  ASSERT_TRUE(app.Sees("ChooseLeft"));
  // Going back leaves the player's choice of variant behind, and the bot's turn below must not
  // pick it up.
  app.Click("BackButton");

  Bot().reserve.commonBranches = 1;
  LetBotPlay("branch-d branch-n");
  const auto& pieces = Rules().GetPieces();
  // The bot places two branches. The earlier one is the colourless common branch, the later one
  // has the bot's own colour.
  EXPECT_EQ(pieces.rbegin()[1]->color, PlayerColor::none);
  EXPECT_EQ(pieces.rbegin()[0]->color, Bot().color);
  // The fields not named here keep their defaults, so this also checks that the common branch was
  // paid for and nothing else is left over.
  EXPECT_EQ(Bot().reserve, (PlayerReserve{.branches = 9}));
}

TEST_F(AtTheTable, ABotsFluteWakesBothFigures) {
  // The figures start on kFaun and kNaiad, so the positions checked at the end show that both have
  // moved.
  Rig("leaf-d", "leaf-d joker leaf-n leaf-p", kFaun, kNaiad);
  LetBotPlay("flute");
  EXPECT_EQ(Me().reserve.commonBranches, 1);
  // The flute is spent, and the one card in the bot's hand is the joker that lay in the river.
  EXPECT_THAT(Bot().hand, Are("joker"));
  EXPECT_EQ(Rules().posTerra, kDryad);
  EXPECT_EQ(Rules().posAqua, kPegee);
}

}  // namespace
}  // namespace commonwood
