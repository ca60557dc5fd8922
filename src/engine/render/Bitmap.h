#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

/// Premultiplied ARGB pixels, row by row from the top.
struct Bitmap {
  glm::ivec2 size{0};
  std::vector<std::uint32_t> pixels;

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size)
      : size(size), pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y)) {}

  std::size_t IndexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x);
  }
};

/// No bitmap is wider or taller; every graphics device takes that much.
inline constexpr int kLargestBitmap = 4096;

[[nodiscard]] bool SavePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace engine
