#include <gtest/gtest.h>

#include "board/cards/FanLayout.h"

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

}  // namespace
}  // namespace commonwood
