#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Video.h"

namespace engine {

/// Lays small rasters side by side in a few large textures, so that a device which pays for every change
/// of texture can draw many of them in one go. Each raster keeps a border of its own edge pixels, so that
/// it is filtered exactly as it would be alone.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  /// Larger rasters keep a texture of their own.
  static constexpr glm::ivec2 kLargest{512, 128};
  static constexpr int kMostPixels = 128 * 128;
  static constexpr std::size_t kMostPages = 1;

  /// Holds a place in the atlas, and gives it back when destroyed.
  class Slot {
   public:
    Slot() = default;
    Slot(Slot&& other) noexcept { *this = std::move(other); }
    Slot& operator=(Slot&& other) noexcept;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() { Release(); }

   private:
    friend class Atlas;
    Slot(Atlas* atlas, std::size_t page, std::size_t cell) : atlas(atlas), page(page), cell(cell) {}
    void Release();

    Atlas* atlas = nullptr;
    std::size_t page = 0, cell = 0;
  };

  struct Place {
    const Texture* texture;
    /// Of the raster within that texture.
    Rect uv;
    Slot slot;
  };

  explicit Atlas(Video& video) : video(video) {}
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  static bool Takes(glm::ivec2 size) {
    return size.x >= 1 && size.y >= 1 && size.x <= kLargest.x && size.y <= kLargest.y &&
           size.x * size.y <= kMostPixels;
  }
  /// Nothing when the bitmap is too large or there is no room left.
  std::optional<Place> Add(const Bitmap& bitmap);

 private:
  struct Cell {
    glm::ivec2 corner{0}, size{0};
    bool used = false;
  };
  struct Page {
    std::unique_ptr<Texture> texture;
    std::vector<Cell> cells;
    glm::ivec2 shelf{0};
    int shelfHeight = 0;
    std::size_t used = 0;
  };

  std::optional<std::size_t> Find(Page& page, glm::ivec2 size);
  void Free(std::size_t page, std::size_t cell);

  Video& video;
  std::vector<Page> pages;
};

}  // namespace engine
