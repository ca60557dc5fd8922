/*
 * Gathers triangles in one list and hands them to SDL when the next ones need another texture,
 * filter or opacity. Whatever else would change how the gathered triangles come out, such as a new
 * clip, new texture pixels or a clear, calls Flush first, so that things are drawn in the order of
 * the calls. Colours are multiplied by their alpha on the way into the list, to match the blend
 * mode.
 */
#include "engine/render/SdlVideo.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// `opaque` is set only when Upload has seen full alpha in all pixels, and lets Flush turn blending
// off.
struct SdlTexture : Texture {
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> handle{nullptr, &SDL_DestroyTexture};
  bool opaque = false;
};

// The result is the source plus what is beneath times (1 - source alpha). The source isn't
// multiplied by its alpha here, since that has been done already.
SDL_BlendMode Premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Premultiplied light with no opacity adds itself, so one blend mode serves both kinds.
SDL_Color ToSdl(Color color, Blend blend) {
  // Red at half opacity becomes (127, 0, 0, 127), which dims what is beneath by half. As additive
  // light it is (127, 0, 0, 0), which leaves what is beneath at full strength.
  const float alpha = Clamp01(color.a) * 255;
  const auto channel = [alpha](float value) { return static_cast<Uint8>(Clamp01(value) * alpha); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(blend == Blend::Additive ? 0 : 1)};
}

}  // namespace

SdlVideo::SdlVideo(SDL_Window* window)
    : renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
  if (!renderer) throw std::runtime_error(std::string("OpenGL is not available: ") + SDL_GetError());
  // This serves triangles without a texture; the others take the mode that Flush sets on their
  // texture.
  SDL_SetRenderDrawBlendMode(renderer, Premultiplied());
}

SdlVideo::~SdlVideo() { SDL_DestroyRenderer(renderer); }

glm::ivec2 SdlVideo::Size() const {
  glm::ivec2 size(1);
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
  return glm::max(size, 1);
}

Bitmap SdlVideo::ReadPixels() {
  // Call this before Present, after which the back buffer's content is undefined.
  Flush();
  Bitmap bitmap(Size());
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), 4 * bitmap.size.x);
  // Blending leaves arbitrary alpha in the back buffer, while the picture on the screen is solid.
  for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000U;
  return bitmap;
}

std::unique_ptr<Texture> SdlVideo::Upload(const Bitmap& bitmap) {
  auto texture = Reserve(bitmap.size);
  Update(*texture, glm::ivec2(0), bitmap);
  // Comes after Update, which resets the flag.
  static_cast<SdlTexture&>(*texture).opaque =
      std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
  return texture;
}

std::unique_ptr<Texture> SdlVideo::Reserve(glm::ivec2 size) {
  Flush();
  auto texture = std::make_unique<SdlTexture>();
  texture->handle.reset(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  // Making a texture turns texturing off behind SDL 2.26's own back, and without shaders every picture
  // would be a blank box from then on. This tells it.
  SDL_GL_UnbindTexture(texture->handle.get());
  return texture;
}

void SdlVideo::Update(Texture& texture, glm::ivec2 corner, const Bitmap& bitmap) {
  // Gathered triangles may use this texture and must still be drawn with its old pixels.
  Flush();
  auto& sdl = static_cast<SdlTexture&>(texture);
  const SDL_Rect rect{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
  SDL_UpdateTexture(sdl.handle.get(), &rect, bitmap.pixels.data(), 4 * bitmap.size.x);
  SDL_GL_UnbindTexture(sdl.handle.get());  // So may writing into one.
  // Only this patch has been looked at, which says nothing about the rest of the texture.
  sdl.opaque = false;
}

void SdlVideo::Clear(Color color) {
  Flush();
  const SDL_Color bytes = ToSdl(color, Blend::Normal);
  SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
  SDL_RenderClear(renderer);
}

void SdlVideo::Clip(std::optional<Rect> area) {
  // Setting the same clip again must not break up the batch.
  if (area == clip) return;
  Flush();
  clip = area;
  const glm::ivec2 corner = area ? glm::round(area->min) : Vec2(0);
  const glm::ivec2 size = area ? glm::max(glm::round(area->Size()), 0.F) : Vec2(0);
  const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetClipRect(renderer, area ? &rect : nullptr);
}

void SdlVideo::Triangles(const Texture* texture, std::span<const Vertex> vertices, Blend blend,
                         Filter filter) {
  const auto* sdl = static_cast<const SdlTexture*>(texture);
  if ((sdl && !sdl->handle) || vertices.empty()) return;

  // One vertex that is less than opaque is enough to need blending.
  const bool opaque = sdl && sdl->opaque && blend == Blend::Normal &&
                      std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a >= 1; });
  // The blend isn't compared because it already lives in the vertex colours: additive and normal
  // triangles can share a batch.
  if (texture != batchTexture || opaque != batchOpaque || filter != batchFilter) Flush();
  // Only the pointer is kept, so a texture has to live until its batch is flushed.
  batchTexture = texture;
  batchOpaque = opaque;
  batchFilter = filter;

  const std::size_t start = converted.size();
  converted.resize(start + vertices.size());
  SDL_Color color{};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& vertex = vertices[i];
    // Neighbouring vertices mostly share a colour, which is then converted just once.
    if (i == 0 || vertex.color != vertices[i - 1].color) color = ToSdl(vertex.color, blend);
    const Vec2 uv = glm::clamp(vertex.uv, 0.F, 1.F);  // SDL refuses the least rounding error beyond.
    converted[start + i] = {{vertex.position.x, vertex.position.y}, color, {uv.x, uv.y}};
  }
}

void SdlVideo::Flush() {
  if (converted.empty()) return;
  const auto* sdl = static_cast<const SdlTexture*>(batchTexture);
  // Not blending a backdrop saves a software rasteriser much of its frame.
  if (sdl) {
    SDL_SetTextureBlendMode(sdl->handle.get(), batchOpaque ? SDL_BLENDMODE_NONE : Premultiplied());
    // The device reads this when it draws, not when the triangles are queued.
    const SDL_ScaleMode scaling = batchFilter == Filter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    // Starts out as the wanted mode, so that a failed query changes nothing.
    SDL_ScaleMode before = scaling;
    SDL_GetTextureScaleMode(sdl->handle.get(), &before);
    if (before != scaling) {
      SDL_RenderFlush(renderer);
      SDL_SetTextureScaleMode(sdl->handle.get(), scaling);
    }
  }
  SDL_RenderGeometry(renderer, sdl ? sdl->handle.get() : nullptr, converted.data(),
                     static_cast<int>(converted.size()), nullptr, 0);
  converted.clear();
}

void SdlVideo::Present() {
  Flush();
  SDL_RenderPresent(renderer);
}

}  // namespace engine
