#pragma once

#include <vector>

#include "engine/render/Video.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

/// Draws into a window through SDL's OpenGL renderer. Triangles that follow one another with the same
/// texture, blending and clip go to the device as one batch: each batch costs a software rasteriser
/// about as much as its triangles.
class SdlVideo : public Video {
 public:
  /// Throws std::runtime_error.
  explicit SdlVideo(SDL_Window* window);
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo() override;

  glm::ivec2 Size() const;
  Bitmap ReadPixels();

  std::unique_ptr<Texture> Upload(const Bitmap& bitmap) override;
  std::unique_ptr<Texture> Reserve(glm::ivec2 size) override;
  void Update(Texture& texture, glm::ivec2 corner, const Bitmap& bitmap) override;
  void Clear(Color color) override;
  void Clip(std::optional<Rect> area) override;
  void Triangles(const Texture* texture, std::span<const Vertex> vertices, Blend blend,
                 Filter filter) override;
  void Present() override;

 private:
  void Flush();

  SDL_Renderer* renderer;
  /// The batch that is being gathered.
  std::vector<SDL_Vertex> converted;
  const Texture* batchTexture = nullptr;
  bool batchOpaque = false;
  Filter batchFilter = Filter::Linear;
  std::optional<Rect> clip;
};

}  // namespace engine
