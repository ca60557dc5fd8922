#pragma once

#include <vector>

#include "engine/render/Video.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

/// Draws into a window through SDL's OpenGL renderer.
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
  void Clear(Color color) override;
  void Clip(std::optional<Rect> area) override;
  void Triangles(const Texture* texture, std::span<const Vertex> vertices, Blend blend) override;
  void Present() override;

 private:
  SDL_Renderer* renderer;
  std::vector<SDL_Vertex> converted;
};

}  // namespace engine
