/*
 * Packs small bitmaps, each with a one-pixel border, onto shelves in fixed-size texture pages. Add
 * looks for a cell in the existing pages, opens a new page while fewer than kMostPages exist, and
 * uploads the pixels there. The Slot it returns names its cell by page and index and frees it when
 * destroyed. A Slot keeps a plain pointer to the atlas, so the atlas must outlive the slots that
 * hold cells.
 */
#include "engine/render/Atlas.h"

#include <utility>

namespace engine {
namespace {

/// The bitmap with a copy of its outermost pixels around it.
Bitmap Bordered(const Bitmap& bitmap) {
  Bitmap bordered(bitmap.size + 2);
  for (int y = 0; y < bordered.size.y; ++y) {
    // Target rows 0 and 1 both read source row 0. The bounds are valid because Add turns away
    // sizes below 1.
    const int from = std::clamp(y - 1, 0, bitmap.size.y - 1);
    for (int x = 0; x < bordered.size.x; ++x) {
      bordered.pixels[bordered.IndexOf(x, y)] =
          bitmap.pixels[bitmap.IndexOf(std::clamp(x - 1, 0, bitmap.size.x - 1), from)];
    }
  }
  return bordered;
}

}  // namespace

Atlas::Slot& Atlas::Slot::operator=(Slot&& other) noexcept {
  if (this != &other) {
    Release();
    // Emptying the other slot keeps its destructor from freeing the cell a second time.
    atlas = std::exchange(other.atlas, nullptr);
    page = other.page;
    cell = other.cell;
  }
  return *this;
}

void Atlas::Slot::Release() {
  if (atlas) std::exchange(atlas, nullptr)->Free(page, cell);
}

std::optional<Atlas::Place> Atlas::Add(const Bitmap& bitmap) {
  if (!Takes(bitmap.size)) return {};
  const glm::ivec2 size = bitmap.size + 2;
  std::optional<std::size_t> cell;
  std::size_t page = 0;
  for (; page < pages.size() && !cell; ++page) cell = Find(pages[page], size);
  if (!cell) {
    if (pages.size() == kMostPages) return {};
    pages.push_back({video.Reserve(glm::ivec2(kPageSize))});
    cell = Find(pages.back(), size);
    ++page;
  }
  // Both the search loop and the branch above leave the index one past the page that was used.
  --page;

  Cell& found = pages[page].cells[*cell];
  found.used = true;
  ++pages[page].used;
  video.Update(*pages[page].texture, found.corner, Bordered(bitmap));
  // Texture coordinates skip the border: a raster 100 wide in a cell at x 0 spans 1/2048 to
  // 101/2048.
  const Vec2 corner = Vec2(found.corner + 1);
  return Place{
      pages[page].texture.get(),
      {corner / static_cast<float>(kPageSize), (corner + Vec2(bitmap.size)) / static_cast<float>(kPageSize)},
      Slot(this, page, *cell)};
}

std::optional<std::size_t> Atlas::Find(Page& page, glm::ivec2 size) {
  // A place given back that fits without wasting more than it holds.
  for (std::size_t i = 0; i < page.cells.size(); ++i) {
    const Cell& cell = page.cells[i];
    if (!cell.used && glm::all(glm::lessThanEqual(size, cell.size)) &&
        cell.size.x * cell.size.y <= 2 * size.x * size.y) {
      return i;
    }
  }
  // Else the next place on the shelf, or on a new shelf above it.
  if (page.shelf.x + size.x > kPageSize || size.y > page.shelfHeight) {
    // A shelf is as high as its first raster, so a taller one has to open the next shelf.
    page.shelf = {0, page.shelf.y + page.shelfHeight};
    page.shelfHeight = size.y;
  }
  if (page.shelf.y + size.y > kPageSize) return {};
  page.cells.push_back({page.shelf, size});
  page.shelf.x += size.x;
  return page.cells.size() - 1;
}

void Atlas::Free(std::size_t page, std::size_t cell) {
  Page& freed = pages[page];
  freed.cells[cell].used = false;
  // Slots refer to cells by index, so the list may be cleared only when none is in use.
  if (--freed.used == 0) {
    freed.cells.clear();
    freed.shelf = glm::ivec2(0);
    freed.shelfHeight = 0;
  }
}

}  // namespace engine
