#include "engine/Window.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "engine/render/Painter.h"

namespace engine {
namespace {

TEST(WindowSize, FitsTheDisplayAndStaysReadable) {
  const struct {
    glm::ivec2 usable, expected;
  } cases[] = {
      {{0, 0}, {1280, 720}},         // unknown
      {{1024, 768}, {921, 518}},     // room for the frame and title bar on either side
      {{1366, 728}, {1164, 655}},    // a laptop below its task bar
      {{1600, 900}, {1280, 720}},    // not larger than usual until there is room around it
      {{1920, 1200}, {1280, 720}},   //
      {{2560, 1440}, {1920, 1080}},  // a dense display, in steps of a quarter
      {{3840, 2160}, {2880, 1620}},  //
      {{800, 600}, Window::kLeastSize},
  };
  for (const auto& [usable, expected] : cases) {
    EXPECT_EQ(Window::SizeFor(usable), expected) << usable.x << 'x' << usable.y;
  }
}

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
