/*
 * Tests the tree in a running match: which slots are open, what a click on them does, and how
 * taking a piece back undoes it. The fixture starts a match against three bots; BeginPlacing puts
 * the game in its placing state, Place clicks a slot, and Put sets a piece without the pointer.
 * The random tests grow larger trees and compare them with rules worked out afresh from the pieces
 * that stand, while the fixed ones follow single cases on the twig. Piece ids tie the two
 * together, since they spell the path from the root.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ranges>
#include <set>

#include "board/PlayerController.h"
#include "board/tree/Piece.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/TreeController.h"
#include "board/tree/TreeShape.h"
#include "content/Region.h"
#include "driver/GameDriver.h"
#include "driver/RandomTree.h"
#include "engine/render/Composition.h"
#include "match/MainController.h"
#include "presentation/InGameGuiController.h"
#include "presentation/InputController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

using enum TipoPieza;

constexpr std::array kPlaceable{branch, leaf, bud, flower};

/// A real match against three bots, at the start of the local seat's turn.
class TreeTest : public testing::Test {
 protected:
  // Match and dice share the seed, so a failing seed can be run again with the same choices.
  explicit TreeTest(int seed = 1) : driver({.seed = static_cast<std::uint64_t>(seed)}), dice(seed) {
    driver.StartSoloMatch(3);
    driver.WaitFor("PlayOption");
  }

  static Game& Rules() { return *Hub().gameController; }
  static TreeController& Tree() { return *Rules().tree; }
  static Player& Me() { return Hub().playerController->GetPlayer(); }

  static Piece& PieceAt(const std::string& id) {
    for (const auto& piece : Tree().GetPieces()) {
      if (piece->id == id) return *piece;
    }
    // Throwing ends the test at the wrong id, where a null reference would fail later and less
    // clearly.
    throw std::out_of_range("no piece " + id);
  }

  /// The last branch of the first chain.
  static Piece& Twig() { return *Tree().GetPieces()[3]; }

  /// As after a play that has earned plenty of that kind.
  void BeginPlacing(TipoPieza kind) {
    Rules().item = Game::PieceToItem(kind);
    // A high count for both keeps a test that places many pieces from running out of growth
    // halfway.
    Rules().toGrow = Rules().MaxSelected = 99;
    Hub().inputController->PlaceHolderSelection();
    Rules().ActivePlaceHolders();
    // The slots need a frame to appear before a click is aimed at them.
    driver.Step();
  }

  Piece& Place(PlaceHolder& slot) {
    BeginPlacing(slot.tipo);
    driver.ClickAt(ScreenPointOf(slot.Self()));
    // Without this check a click caught by something in front would go unnoticed, and the caller
    // would get an older piece as if it were the new one.
    if (!slot.used) throw std::runtime_error("the slot took no click");
    return *Tree().GetPieces().back();
  }

  void TakeBack(Piece& piece) { driver.ClickAt(ScreenPointOf(*piece.canvas->Find("TakeBack"))); }

  // Goes straight to the tree, so the colour can be that of another seat and no placing state is
  // needed.
  static Piece& Put(PlaceHolder& slot, PlayerColor color) {
    Tree().SetPiece(slot, color, false);
    return *Tree().GetPieces().back();
  }

  void GrowAtRandom(size_t size) { driver::GrowAtRandom(Tree(), size, dice); }

  driver::GameDriver driver;
  Random dice;
};

class RandomTreeTest : public TreeTest, public testing::WithParamInterface<int> {
 protected:
  RandomTreeTest() : TreeTest(GetParam()) {}

  static void ExpectShownSlotsTakeTheirClicks(TipoPieza kind) {
    const Composition screen(App().Root(), Composition::Purpose::Pointing);
    for (const auto& slot : Tree().GetPlaceHolders(kind, true)) {
      const Rect area = ScreenRectOf(slot->Self());
      const Hit hit = screen.HitTest(area.Centre());
      // Clipping to the window leaves the area unchanged only if the slot lies wholly inside it.
      EXPECT_EQ(area.Within({{0, 0}, ScreenSize()}), area) << slot->parent->id;
      // The topmost object at the centre must be the slot itself; a piece or button above it would
      // take the click instead.
      EXPECT_EQ(hit.object, &slot->Self())
          << slot->parent->id << " under " << (hit.object ? hit.object->name : "");
      EXPECT_GE(area.Size().x, 40);
    }
  }

  /// Slots, reserve and picture are what they would be had only the remaining pieces been placed.
  static void ExpectNoTraceOfTakeBacks() {
    std::vector<std::string> ids;
    for (const auto& piece : Tree().GetPieces() | std::views::drop(1)) ids.push_back(piece->id);
    // A new piece that reused the id of a standing one would make the tree built from these ids
    // differ from the real one.
    ASSERT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
    const TreeShape elsewhere(Hub().loaders->prefabLoader, ids);

    for (const auto& piece : Tree().GetPieces()) {
      for (const auto& slot : piece->placeHolder) {
        // A slot is named by its piece's id and its own index: slot 2 of piece \"42\" is \"422\",
        // which is also the id of the piece that fills it.
        const std::string id = piece->id + std::to_string(piece->IndexOf(*slot));
        // Three things close a slot: a child standing in it, a child on the same piece that is no
        // branch, and, for a leaf slot, a child of whatever kind. A branch in slot 0 thus closes
        // itself and the leaf slots, while a bud closes the whole piece.
        const bool closed = std::ranges::any_of(piece->childs, [&](const auto& child) {
          return child->id == id || child->tipo != branch || slot->tipo == leaf;
        });
        ASSERT_EQ(slot->used, closed) << id;
        ASSERT_LT(glm::distance(Vec2(slot->Self().Position()), elsewhere.At(id).tip), 0.001F) << id;
      }
    }
  }
};

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTreeTest, testing::Range(1, 5));

TEST_P(RandomTreeTest, EveryFreeSlotIsInViewAndTakesAClickAtItsCentre) {
  for (size_t size : {13, 105, 180, 290}) {
    // Six pieces fewer are grown because six more are placed by clicks below, which brings the
    // tree to the size named.
    GrowAtRandom(size - 6);
    BeginPlacing(branch);
    // The take-back buttons of a busy turn crowd in as well.
    for (int i = 0; i < 6; ++i) Place(*dice.Pick(Tree().GetPlaceHolders(branch, false)));
    for (bool close : {true, false}) {
      Hub().inputController->DoZoom(close);
      // The view needs time to reach its new zoom before the slots are measured on screen.
      driver.Run(5);
      for (TipoPieza kind : kPlaceable) {
        SCOPED_TRACE(fmt::format("{} pieces, {} slots, close view {}", size, ToString(kind), close));
        BeginPlacing(kind);
        ExpectShownSlotsTakeTheirClicks(kind);
      }
    }
  }
}

TEST_P(RandomTreeTest, PlacingAndTakingBackKeepsEverythingConsistent) {
  GrowAtRandom(30);
  const auto stored = std::ssize(Tree().GetPieces());
  const PlayerReserve before = Me().reserve;
  for (int move = 0; move < 150; ++move) {
    const int placed = static_cast<int>(std::ssize(Tree().GetPieces()) - stored);
    // The upper bound of Int is exclusive, as its use as an index below needs, so about one move
    // in four is a take-back. Testing placed first keeps the range from being empty.
    if (placed > 0 && dice.Int(0, 4) == 0) {
      Tree().GetPieces()[stored + dice.Int(0, placed)]->Clicked();
    } else if (const auto free = Tree().GetPlaceHolders(dice.Pick(kPlaceable), true); !free.empty()) {
      // The newest slots, so that the turn's pieces stand on each other.
      Place(*free[dice.Int(static_cast<int>(free.size()) * 3 / 4, static_cast<int>(free.size()))]);
    }
    driver.Step();
    // A failed ASSERT in the helper returns only from the helper; this wrapper makes it end the
    // test at the move that broke the tree.
    ASSERT_NO_FATAL_FAILURE(ExpectNoTraceOfTakeBacks());
  }
  // More was placed than the reserve held, and none of that may come back.
  while (std::ssize(Tree().GetPieces()) > stored) Tree().GetPieces()[stored]->Clicked();
  EXPECT_EQ(Me().reserve, before);
}

TEST_F(TreeTest, EachTrunkPieceSproutsChainsThatCannotBeTakenBack) {
  EXPECT_EQ(Tree().GetPieces().size(), 13U);
  for (const char* id : {"4", "42", "422", "4222"}) {
    const size_t before = Tree().GetPieces().size();
    // The first prefab is taken each time, and a used one leaves the list. The ids show each trunk
    // piece standing in slot 2 of the one before.
    EXPECT_EQ(Tree().SetPiece(*Tree().GetTrunkPrefab().at(0)).id, id);
    // The ten are the trunk piece itself and nine pieces that sprout with it.
    EXPECT_EQ(Tree().GetPieces().size(), before + 10);
    EXPECT_EQ(Tree().GetPieces().back()->level, 2);
  }
  EXPECT_THAT(Tree().GetTrunkPrefab(), testing::IsEmpty());
  driver.Step();
  EXPECT_FALSE(driver.Sees("TakeBack"));
}

TEST_F(TreeTest, TakingBackABudLeavesTheBranchBesideItItsSlot) {
  Piece& twig = Twig();
  Place(*twig.placeHolder[0]);
  Piece& placedBud = Place(*twig.placeHolder[3]);
  EXPECT_THAT(twig.GetPlaceHolders(), testing::IsEmpty());
  TakeBack(placedBud);
  // The bud had closed the whole twig. Once it is gone, the branch in slot 0 still closes its own
  // slot and the leaf slot, so one branch and one bud are left.
  EXPECT_THAT(twig.GetPlaceHolders(), testing::ElementsAre(branch, bud));
}

TEST_F(TreeTest, ADoubleClickDoesNotTakeThePieceBack) {
  for (TipoPieza kind : kPlaceable) {
    const Link<PlaceHolder> slot = Tree().GetPlaceHolders(kind, true).at(0);
    const Link<Piece> piece = Place(*slot);
    // The new piece now lies where the slot was, so this second click could land on it. The link
    // turns false if the piece is destroyed.
    driver.ClickAt(ScreenPointOf(slot->Self()));
    EXPECT_TRUE(piece) << ToString(kind);
    Tree().StorePieces();
  }
}

TEST_F(TreeTest, ABudShowsTheColourOfItsBranchWhichDecidesWhoseFruitItBears) {
  Piece& blue = Put(*Twig().placeHolder[0], PlayerColor::blue);
  const Piece& placed = Place(*blue.placeHolder[3]);
  // The player places this bud, but it takes blue from the branch below it, not the player's red.
  EXPECT_EQ(placed.color, PlayerColor::blue);
  EXPECT_EQ(placed.sprite->picture, Hub().loaders->colorLoader.GetData(PlayerColor::blue, bud));

  EXPECT_EQ(Tree().GetPlaceHolders(flower, true).size(), 0U);
  EXPECT_EQ(Tree().GetPlaceHolders(flower, false).size(), 1U);
  EXPECT_THAT(Tree().GetCurrentPiezas(), testing::Contains(flower));
  // With no flower left in the reserve, even the wider lookup that found the slot above comes back
  // empty.
  Me().reserve.flower = 0;
  EXPECT_EQ(Tree().GetPlaceHolders(flower, false).size(), 0U);
  EXPECT_THAT(Tree().GetCurrentPiezas(), testing::Not(testing::Contains(flower)));
}

TEST_F(TreeTest, ABudTakesNothingUntilFlowerOrFruitHasBeenChosen) {
  const Piece& ready = Put(*Twig().placeHolder[3], PlayerColor::none);
  PlaceHolder& slot = *ready.placeHolder[0];
  BeginPlacing(flower);
  Rules().ActiveItemToPlace();
  driver.Step();
  EXPECT_TRUE(ready.alterPlaceHolder[0]->Self().IsShown());
  // Two pictures stand for one slot here, and clicking the alternative must not fill it before a
  // choice is made.
  driver.ClickAt(ScreenPointOf(ready.alterPlaceHolder[0]->Self()));
  EXPECT_FALSE(slot.used);

  // The choice hides the alternative and gives the slot the flower in the player's own colour, so
  // the next click can place it.
  Hub().GamegUIController->SetColor(false);
  EXPECT_FALSE(ready.alterPlaceHolder[0]->Self().IsShown());
  EXPECT_EQ(slot.sprite[0]->picture, Hub().loaders->colorLoader.GetPlaceHolder(Me().color, flower));
  driver.Click(slot.Self());
  EXPECT_EQ(Tree().GetPieces().back()->color, Me().color);
}

TEST_F(TreeTest, AnotherSeatsPiecesAreRevealedOldestFirstAndOfferNoTakeBack) {
  // The seat must change before the pieces are put, because pieces of another seat start hidden
  // and wait for their effect.
  Hub().currentPlayer = Hub().playerController->enemies[0]->id;
  Piece& first = Put(*Twig().placeHolder[0], PlayerColor::yellow);
  Piece& second = Put(*first.placeHolder[2], PlayerColor::yellow);
  // Each call moves on to the next waiting piece, so the order of these two lines matters.
  EXPECT_EQ(&Tree().GetFx(), &first.Self());
  EXPECT_EQ(&Tree().GetFx(), &second.Self());

  for (Piece* piece : {&first, &second}) {
    EXPECT_FALSE(piece->sprite->Self().IsShown());
    Hub().fx = 1;
    // The flag marks the last piece of the series, after which the position in the queue is back
    // at zero.
    Tree().DoFx(piece == &second);
    ASSERT_TRUE(driver.RunUntil([] { return Hub().fx == 0; }));
    EXPECT_TRUE(piece->sprite->Self().IsShown());
  }
  EXPECT_EQ(Tree().pos, 0);
  EXPECT_FALSE(driver.Sees("TakeBack"));
}

TEST_F(TreeTest, AFingerLiftsThePathToItsSlotAndAMouseDoesNot) {
  Piece& twig = Twig();
  const Piece& neighbour = PieceAt("1");
  BeginPlacing(branch);
  const Vec2 point = ScreenPointOf(twig.placeHolder[0]->Self());
  driver.HoverAt(point);
  EXPECT_EQ(twig.GetLayer(), sorting::kTree);
  // The mouse leaves the slot so that the finger below starts from a tree with nothing hovered.
  driver.HoverAt({0, 0});

  // The finger goes down and stays down, so the lifted state can be looked at before the release.
  driver.screen.Push(PointerInput{.phase = PointerInput::Phase::Down, .position = point, .finger = 1});
  driver.Step(2);
  EXPECT_EQ(PieceAt("0").GetLayer(), sorting::kTreeOver);
  // The root has the empty id and keeps its layer although the path starts from it.
  EXPECT_EQ(PieceAt("").GetLayer(), sorting::kTree);
  EXPECT_EQ(neighbour.sprite->color.a, 0.5F);
  EXPECT_EQ(twig.placeHolder[0]->sprite[0]->color.a, 1);
  // The other slots of the twig fade out completely, which leaves the one under the finger as the
  // clear target.
  EXPECT_EQ(twig.placeHolder[1]->sprite[0]->color.a, 0);

  driver.screen.Push(PointerInput{.phase = PointerInput::Phase::Up, .position = point, .finger = 1});
  driver.Step(2);
  // Letting go over the slot places the piece; after that, layers, opacity and colliders must be
  // back as they were on the whole tree.
  EXPECT_EQ(twig.childs.size(), 1U);
  for (const auto& piece : Tree().GetPieces()) {
    EXPECT_EQ(piece->GetLayer(), sorting::kTree) << piece->id;
    EXPECT_EQ(piece->sprite->color.a, 1) << piece->id;
    EXPECT_TRUE(piece->collider->IsEnabled()) << piece->id;
  }
}

}  // namespace
}  // namespace commonwood
