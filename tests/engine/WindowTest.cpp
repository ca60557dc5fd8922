#include "engine/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Painter.h"

namespace engine {
namespace {

TEST(Window, PicturesKeepTheirLookWhileNewOnesAreRasterised) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const Picture square = Picture::FromBytes(
      "square",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><path d="M0 0H9V9H0Z" fill="currentColor"/></svg>)");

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

}  // namespace
}  // namespace engine
