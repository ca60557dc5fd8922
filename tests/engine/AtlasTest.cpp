/*
 * Runs the atlas against a video device that keeps its textures as bitmaps in memory, so that each
 * test can read back the pixels the atlas wrote. A raster goes in through Add, and the Place that
 * comes back says where it lies. Placed turns that into page pixels, and Numbered gives the raster
 * contents that can be recognised there. A Place owns its room: destroying it is how a test gives
 * the room back, so the tests hold on to places for as long as the rasters should stay.
 */
#include "engine/render/Atlas.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

/// Keeps what is written into each texture, as a device would.
class PaperVideo : public Video {
 public:
  struct Paper : Texture {
    Bitmap pixels;
  };

  // Counts calls of Reserve alone. The tests read it as the number of pages the atlas has asked
  // for.
  int reserved = 0;

  std::unique_ptr<Texture> Upload(const Bitmap& bitmap) override {
    auto texture = std::make_unique<Paper>();
    texture->pixels = bitmap;
    return texture;
  }
  std::unique_ptr<Texture> Reserve(glm::ivec2 size) override {
    ++reserved;
    auto texture = std::make_unique<Paper>();
    texture->pixels = Bitmap(size);
    return texture;
  }
  void Update(Texture& texture, glm::ivec2 corner, const Bitmap& bitmap) override {
    // The cast holds because Upload and Reserve make nothing but Paper.
    Bitmap& paper = static_cast<Paper&>(texture).pixels;
    for (int y = 0; y < bitmap.size.y; ++y) {
      for (int x = 0; x < bitmap.size.x; ++x) {
        // at() checks the index, so a write past the end of the page's pixels throws instead of
        // going unnoticed.
        paper.pixels.at(paper.IndexOf(corner.x + x, corner.y + y)) = bitmap.pixels[bitmap.IndexOf(x, y)];
      }
    }
  }
  void Clear(Color /*color*/) override {}
  void Clip(std::optional<Rect> /*area*/) override {}
  void Triangles(const Texture* /*texture*/, std::span<const Vertex> /*vertices*/, Blend /*blend*/,
                 Filter /*filter*/) override {}
  void Present() override {}
};

/// Every pixel different, so that a misplaced one shows.
Bitmap Numbered(glm::ivec2 size, std::uint32_t first) {
  Bitmap bitmap(size);
  for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
    bitmap.pixels[i] = first + static_cast<std::uint32_t>(i);
  return bitmap;
}

/// The raster's rectangle in its page, in pixels, and the pixel there.
struct Placed {
  glm::ivec2 corner, size;
  const Bitmap* page;

  // The uv rectangle is a fraction of the page, so it is scaled by the page size, and rounded
  // because the product of floats may fall just beside the whole number. The page is borrowed from
  // the place's texture, which must outlive this.
  explicit Placed(const Atlas::Place& place)
      : corner(glm::round(place.uv.min * static_cast<float>(Atlas::kPageSize))),
        size(glm::round(place.uv.Size() * static_cast<float>(Atlas::kPageSize))),
        page(&static_cast<const PaperVideo::Paper*>(place.texture)->pixels) {}

  // Coordinates count from the raster's corner, and -1 or the size itself reach into the edge
  // around it.
  std::uint32_t At(int x, int y) const { return page->pixels[page->IndexOf(corner.x + x, corner.y + y)]; }
};

TEST(Atlas, KeepsEachRasterWhole_WithItsEdgeAroundIt) {
  PaperVideo video;
  Atlas atlas(video);
  std::vector<Atlas::Place> places;
  std::vector<Bitmap> bitmaps;
  for (int i = 0; i < 150; ++i) {
    // Sides run from 1 to 120: raster 1 is 38 by 54, raster 2 is 75 by 107. Each raster's numbers
    // start 0x1000000 after the last one's, and the largest has at most 14400 pixels, so no two
    // rasters share a value and a pixel from a neighbour shows.
    bitmaps.push_back(
        Numbered({1 + (i * 37) % 120, 1 + (i * 53) % 120}, 0x1000000U * static_cast<std::uint32_t>(i)));
    std::optional<Atlas::Place> place = atlas.Add(bitmaps.back());
    ASSERT_TRUE(place) << "raster " << i;
    places.push_back(std::move(*place));
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Placed placed(places[i]);
    const Bitmap& bitmap = bitmaps[i];
    ASSERT_EQ(placed.size, bitmap.size);
    // Goes one pixel beyond the raster on every side. Clamping gives the nearest pixel inside: for
    // a width of 38, x = -1 expects column 0 and x = 38 expects column 37.
    for (int y = -1; y <= bitmap.size.y; ++y) {
      for (int x = -1; x <= bitmap.size.x; ++x) {
        const glm::ivec2 inside = glm::clamp(glm::ivec2(x, y), glm::ivec2(0), bitmap.size - 1);
        ASSERT_EQ(placed.At(x, y), bitmap.pixels[bitmap.IndexOf(inside.x, inside.y)])
            << "raster " << i << " at " << x << ", " << y;
      }
    }
  }
}

TEST(Atlas, GivesBackRoom_AndLetsLargeRastersGoElsewhere) {
  PaperVideo video;
  Atlas atlas(video);
  EXPECT_FALSE(atlas.Add(Bitmap({Atlas::kLargest.x + 1, 4})));
  EXPECT_FALSE(atlas.Add(Bitmap({200, 100})));
  EXPECT_FALSE(atlas.Add(Bitmap({0, 4})));
  // Refused rasters, too wide or empty, must be turned away before a page is reserved for them.
  EXPECT_EQ(video.reserved, 0);

  // Fill every page, then find no room.
  std::vector<Atlas::Place> places;
  while (std::optional<Atlas::Place> place = atlas.Add(Bitmap({126, 126})))
    places.push_back(std::move(*place));
  EXPECT_EQ(video.reserved, static_cast<int>(Atlas::kMostPages));
  EXPECT_GE(places.size(), Atlas::kMostPages * 200);

  // What is given back is taken again, by the same size or a little less, without a page more.
  const glm::vec2 corner = places[7].uv.min;
  // The corner was copied first, since after the erase index 7 names the next raster.
  places.erase(places.begin() + 7);
  std::optional<Atlas::Place> again = atlas.Add(Numbered({100, 120}, 1));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->uv.min, corner);
  // The edge is written anew with the smaller raster: its corner repeats the first pixel, which
  // Numbered made 1.
  EXPECT_EQ(Placed(*again).At(-1, -1), 1U);
  EXPECT_FALSE(atlas.Add(Bitmap({126, 126})));

  // A page that is wholly given back is packed afresh.
  places.clear();
  // This one also holds room in a page, so that page isn't empty until it goes too.
  again.reset();
  std::vector<Atlas::Place> small;
  while (std::optional<Atlas::Place> place = atlas.Add(Bitmap({30, 30}))) small.push_back(std::move(*place));
  EXPECT_EQ(video.reserved, static_cast<int>(Atlas::kMostPages));
  // A raster of 30 takes 32 with its edge on both sides, so the pages must be filled without a
  // gap. One leftover from the earlier packing would lower the count.
  EXPECT_EQ(small.size(), Atlas::kMostPages * (Atlas::kPageSize / 32) * (Atlas::kPageSize / 32));
}

}  // namespace
}  // namespace engine
