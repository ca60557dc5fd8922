#include "engine/Window.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "engine/render/Painter.h"

namespace engine {
namespace {

/// A real window, and a square that takes any colour.
class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  }

  const Picture square = Picture::FromBytes(
      "square",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><path d="M0 0H9V9H0Z" fill="currentColor"/></svg>)");
};

TEST_F(RealWindow, PicturesKeepTheirLookWhileNewOnesAreRasterised) {
  // In a process of its own: the graphics driver's memory would be taken for this one's leaks.
  const auto paint = [&] {
    Window window("Test", glm::ivec2(640, 360));
    Painter painter(*window.Output());
    int wrong = 0;
    for (const std::uint32_t rgb : {0xff0000U, 0x00ff00U, 0x0000ffU, 0xff0000U}) {
      painter.BeginFrame(0, 1);
      painter.DrawPicture(square.Coloured(Color::Hex(rgb)), {}, {{0, 0}, {100, 100}}, kWhite);
      const Bitmap shown = window.Capture();
      wrong += (shown.pixels[shown.IndexOf(50, 50)] & 0xffffffU) != rgb;
    }
    std::_Exit(wrong);
  };
  EXPECT_EXIT(paint(), ::testing::ExitedWithCode(0), "");
}

TEST_F(RealWindow, SmallPicturesLookTheSameOnceTheyShareATexture) {
  const auto paint = [&] {
    Window window("Test", glm::ivec2(640, 360));
    Painter painter(*window.Output());
    // Rasterised small and shown large, so that each is filtered right up to its edge; side by side,
    // and overlapping, so that order and blending show.
    const auto frame = [&](double now) {
      painter.BeginFrame(now, 1);
      for (int i = 0; i < 3; ++i) {
        const Rect area{{20.F + 150 * static_cast<float>(i), 20}, {190.F + 150 * static_cast<float>(i), 190}};
        const auto corner = [&](Vec2 uv) {
          return Vertex{area.min + area.Size() * uv, uv, kWhite.WithAlpha(0.8F)};
        };
        const std::array quad{corner({0, 0}), corner({1, 0}), corner({0, 1}),
                              corner({0, 1}), corner({1, 0}), corner({1, 1})};
        painter.DrawMesh(square.Coloured(Color::Hex(std::array{0xff0000U, 0x00ff00U, 0x0000ffU}[i])),
                         {12, 12}, quad);
      }
      return window.Capture();
    };
    const Bitmap alone = frame(0), shared = frame(0.1), again = frame(0.2);
    int wrong = 0;
    for (std::size_t i = 0; i < alone.pixels.size(); ++i) {
      for (const int shift : {0, 8, 16}) {
        const auto channel = [&](const Bitmap& bitmap) {
          return static_cast<int>(bitmap.pixels[i] >> shift & 0xffU);
        };
        wrong += std::abs(channel(alone) - channel(shared)) > 2 || channel(shared) != channel(again);
      }
    }
    std::_Exit(std::min(wrong, 100));
  };
  EXPECT_EXIT(paint(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
