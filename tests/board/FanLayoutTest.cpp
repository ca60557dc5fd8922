#include <gtest/gtest.h>

#include "board/cards/EnemyHand.h"
#include "board/cards/FanLayout.h"
#include "driver/Driver.h"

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
      EXPECT_FLOAT_EQ(FanOffset(i, count, CardSpacing(count, 3, 2)), hand.offsets[i]);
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

}  // namespace
}  // namespace commonwood
