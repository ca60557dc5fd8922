#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

enum class Blend { Normal, Additive };
/// How a texture is read between its pixels. Where every pixel drawn falls on the middle of a texture
/// pixel, both read the same, and the nearest pixel is much cheaper for a software rasteriser.
enum class Filter { Linear, Nearest };

struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};
  Color color = kWhite;
};

class Texture {
 public:
  virtual ~Texture() = default;
};

/// The little that drawing needs of a graphics device.
class Video {
 public:
  virtual ~Video() = default;

  virtual std::unique_ptr<Texture> Upload(const Bitmap& bitmap) = 0;
  /// A texture whose pixels are still to be given, through Update.
  virtual std::unique_ptr<Texture> Reserve(glm::ivec2 size) = 0;
  /// Replaces the pixels of a part of the texture, the bitmap's top left corner at `corner`.
  virtual void Update(Texture& texture, glm::ivec2 corner, const Bitmap& bitmap) = 0;
  virtual void Clear(Color color) = 0;
  virtual void Clip(std::optional<Rect> area) = 0;
  /// Three vertices a triangle; plain colour without a texture.
  virtual void Triangles(const Texture* texture, std::span<const Vertex> vertices, Blend blend,
                         Filter filter) = 0;
  virtual void Present() = 0;
};

}  // namespace engine
