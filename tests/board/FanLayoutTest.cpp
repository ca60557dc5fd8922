/*
 * Checks how cards are fanned out, from the bare arithmetic up to the finished screen. The first
 * test feeds FanOffset and FanAngle directly, the second watches EnemyHand apply such a fan as
 * keys add and remove cards, and the third measures the player's hand in windows of several
 * shapes.
 */
#include <gtest/gtest.h>

#include "board/cards/EnemyHand.h"
#include "board/cards/FanLayout.h"
#include "driver/Driver.h"
#include "engine/render/Composition.h"
#include "rules/AtTheTable.h"

namespace commonwood {
namespace {

TEST(FanLayout, SpreadsEvenAndOddHandsAboutTheMiddle) {
  const struct {
    std::vector<float> offsets, angles;
  } hands[] = {
      {{0}, {0}},
      {{-1.125f, -0.375f, 0.375f, 1.125f}, {20, 10, -10, -20}},
      {{-1.2f, -0.6f, 0, 0.6f, 1.2f}, {16, 8, 0, -8, -16}},
  };
  for (const auto& hand : hands) {
    const int count = static_cast<int>(hand.offsets.size());
    for (int i = 0; i < count; ++i) {
      // Four cards over a width of 3 lie 0.75 apart, so the first is at -1.5 * 0.75 = -1.125.
      EXPECT_FLOAT_EQ(FanOffset(i, count, CardSpacing(count, 3, 2)), hand.offsets[i]);
      // The turn per card is 40 / count. An even hand has no middle card and skips zero: four
      // cards give 20, 10, -10, -20.
      EXPECT_FLOAT_EQ(FanAngle(i, count, 40), hand.angles[i]);
    }
  }
}

TEST(EnemyHand, TwoKeysAddAndRemoveCardsOfAFanThatAlwaysTurns) {
  driver::Driver app;
  Link<EnemyHand> hand;
  app.Build([&](Object& root) {
    hand = root.Add<EnemyHand>();
    hand->pivot = root.AddChild("Pivot", {0, -5, 0});
    hand->prefab = [](Object& card) -> Object& { return card; };
  });
  // The first Q meets an empty hand and must change nothing, so the three presses of A leave three
  // cards.
  for (const Key key : {Key::Q, Key::A, Key::A, Key::A}) app.Press(key);
  ASSERT_EQ(hand->GetCardsCount(), 3);

  const Link<Object> first = hand->cards.front();
  app.Press(Key::Q);
  app.Step();
  EXPECT_FALSE(first);
  ASSERT_EQ(hand->GetCardsCount(), 2);
  EXPECT_FLOAT_EQ(hand->cards[0]->localPosition.x, -0.75F);
  EXPECT_FLOAT_EQ(hand->cards[1]->localPosition.x, 0.75F);
  EXPECT_NEAR(ToEuler(hand->cards[0]->localRotation).z, 20, 0.01F);
}

class HandOnScreen : public AtTheTable {};

TEST_F(HandOnScreen, SixCardsShowTheirPicturesBetweenTheDockAndTheRiverInEveryWindow) {
  PutInHand(Ids(Faces("branch-d flute leaf-f bud-n joker flower-p")));
  for (const Vec2 window : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1440, 900), Vec2(2160, 1080),
                            Vec2(2436, 1125), Vec2(3840, 2160)}) {
    app.screen.size = window;
    app.Run(2);
    const Rect dock = ScreenRectOf(*app.Find("Dock"));
    const auto& hand = Rules().hand->cards;
    ASSERT_EQ(hand.size(), 6);
    for (std::size_t i = 0; i < hand.size(); ++i) {
      const Rect card = ScreenRectOf(hand[i]->Self());
      EXPECT_FALSE(card.Overlaps(dock)) << i << " in " << window.x;
      for (const auto& riverCard : Rules().river_->cards) {
        EXPECT_FALSE(card.Overlaps(ScreenRectOf(riverCard->Self()))) << i << " in " << window.x;
      }
      // Each card lies in front of the one before, which must still show most of the picture in its middle.
      if (i == 0) continue;
      const Rect before = ScreenRectOf(hand[i - 1]->Self());
      // The next card has to start beyond 70% of the width of the one before: if that one spans 0
      // to 100, the limit is 50 + 100 / 5 = 70.
      EXPECT_GT(card.min.x, before.Centre().x + before.Size().x / 5) << i << " in " << window.x;
    }
  }
}

}  // namespace
}  // namespace commonwood
