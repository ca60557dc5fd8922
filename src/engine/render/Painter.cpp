/*
 * Turns pictures, meshes, boxes and text into triangles for `video`, with rasters taken from the
 * `textures` cache. The drawing methods first drop what is empty or too small, then ask the cache
 * for a raster by size or by hashed key. A raster may be just a part of a shared texture, so its
 * coordinates pass through InTexture. BeginFrame comes before a frame's drawing, since it clears
 * the screen, gives the cache the time and sets the scale that DrawText measures from. Clips form
 * a stack whose top is the one in force.
 */
#include "engine/render/Painter.h"

#include <array>

#include "engine/render/Hash.h"

namespace engine {
namespace {

constexpr float kInvisible = 0.004F;
/// A picture this wide stands still, and is sharper and cheaper when it lies on whole pixels.
constexpr int kBackdropPixels = 1280;

/// Sizes step by about 4%, so that an animated scale reuses a few rasters.
float Stepped(float scale) { return std::exp2(std::round(std::log2(scale) * 16) / 16); }

/// A point of a raster, as fractions of its size, where it lies in the texture that holds it.
Vec2 InTexture(const TextureCache::Entry& raster, Vec2 uv) {
  // Without the clamp, coordinates beyond the raster would read its neighbours in a shared
  // texture.
  return raster.uv.min + glm::clamp(uv, 0.F, 1.F) * raster.uv.Size();
}

/// Upright, and showing a raster pixel for pixel: it stays crisp when it starts on a whole one.
bool IsPixelForPixel(const Affine& toScreen, Vec2 size, glm::ivec2 raster) {
  // A mirrored mapping has a negative extent here, so it fails the distance test.
  const Vec2 shown = size * Vec2(toScreen.xAxis.x, toScreen.yAxis.y);
  return toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0 && glm::distance(shown, Vec2(raster)) < 0.75F;
}

/// How far a box's corner cell reaches outside and inside its edge, in pixels.
struct Corner {
  float outside, inside;

  // The extra pixel leaves room for the soft edge. Radius 8 and blur 4 without a border give 5
  // outside and 13 inside, so a raster of 36 by 36.
  explicit Corner(const BoxShape& shape)
      : outside(std::ceil(shape.blur) + 1),
        inside(std::ceil(std::max(shape.radius, shape.border) + shape.blur) + 1) {}
};

/// The four corners of a box side by side, as white with the right opacity.
Bitmap RasteriseCorners(const BoxShape& shape) {
  const Corner corner(shape);
  const float half = corner.outside + corner.inside;
  Bitmap bitmap(glm::ivec2(static_cast<int>(2 * half)));
  const auto coverage = [&](float distance) {
    // Distance is negative inside the shape. A sharp edge fades over one pixel, from full at -0.5
    // to nothing at 0.5; a blurred one fades from -blur to blur.
    return shape.blur > 0 ? 1 - glm::smoothstep(-shape.blur, shape.blur, distance) : Clamp01(0.5F - distance);
  };
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      // The pixel's centre, measured from the middle of the raster; the box's edge lies
      // corner.inside away from it.
      const Vec2 point = Vec2(x, y) + 0.5F - half;
      const float radius = (point.y < 0 ? shape.roundTop : shape.roundBottom) ? shape.radius : 0;
      const Vec2 beyond = glm::abs(point) - corner.inside + radius;
      // Signed distance to the rounded outline. With radius 8 alone, inside is 9: a pixel at (9.5,
      // 0.5) gets 8.5 - 8 = 0.5 and no coverage, its neighbour at (8.5, 0.5) gets -0.5 and full
      // coverage.
      const float distance =
          glm::length(glm::max(beyond, 0.F)) + std::min(std::max(beyond.x, beyond.y), 0.F) - radius;
      // Taking away the same shape, shrunk by the border's width, leaves just the ring.
      const float alpha = coverage(distance) - (shape.border > 0 ? coverage(distance + shape.border) : 0);
      // The multiplication copies the alpha byte into all four channels, which is premultiplied
      // white: 128 becomes 0x80808080.
      bitmap.pixels[bitmap.IndexOf(x, y)] =
          static_cast<std::uint32_t>(std::lround(alpha * 255)) * 0x01010101U;
    }
  }
  return bitmap;
}

}  // namespace

void Painter::BeginFrame(double now, float interfaceScale) {
  restingScale = interfaceScale;
  textures.BeginFrame(now);
  video.Clear(kBlack);
}

void Painter::PushClip(const Rect& area) {
  // Only one rectangle is in force at a time, so it must already include the limits of the clips
  // around it.
  clips.push_back(clips.empty() ? area : area.Within(clips.back()));
  video.Clip(clips.back());
}

void Painter::PopClip() {
  // Needs a matching PushClip, as popping an empty vector is undefined.
  clips.pop_back();
  video.Clip(clips.empty() ? std::nullopt : std::optional(clips.back()));
}

void Painter::DrawQuad(const TextureCache::Entry* raster, const Affine& toScreen, const Rect& area,
                       Color tint, Blend blend, Filter filter) {
  const auto corner = [&](Vec2 uv) {
    return Vertex{toScreen(area.min + area.Size() * uv), raster ? InTexture(*raster, uv) : uv, tint};
  };
  const Vertex topRight = corner({1, 0}), bottomLeft = corner({0, 1});
  video.Triangles(raster ? raster->texture : nullptr,
                  std::array{corner({0, 0}), topRight, bottomLeft, bottomLeft, topRight, corner({1, 1})},
                  blend, filter);
}

void Painter::DrawPicture(const Picture& picture, const Affine& toScreen, const Rect& area, Color tint,
                          Blend blend) {
  const Vec2 pixels = area.Size() * Vec2(glm::length(toScreen.xAxis), glm::length(toScreen.yAxis));
  // The negated comparison also turns away sizes that are not a number.
  if (!picture || tint.a < kInvisible || !(pixels.x * pixels.y > 0)) return;
  const TextureCache::Entry& raster = textures.Of(picture, pixels);
  if (raster.size.x >= kBackdropPixels && IsPixelForPixel(toScreen, area.Size(), raster.size)) {
    const Vec2 corner = glm::round(toScreen(area.min));
    // The corner is already in pixels, hence the default mapping. At the raster's own size each
    // texel covers one pixel, so nearest filtering loses nothing.
    return DrawQuad(&raster, {}, {corner, corner + Vec2(raster.size)}, tint, blend, Filter::Nearest);
  }
  DrawQuad(&raster, toScreen, area, tint, blend);
}

void Painter::DrawMesh(const Picture& picture, Vec2 pixels, std::span<const Vertex> triangles, Blend blend) {
  if (!picture || triangles.empty() || !(pixels.x * pixels.y > 0)) return;
  const TextureCache::Entry& raster = textures.Of(picture, pixels);
  // The caller's vertices are read-only, so they are copied to have their coordinates moved;
  // positions stay as given. The member buffer keeps its capacity between calls.
  placed.assign(triangles.begin(), triangles.end());
  for (Vertex& vertex : placed) vertex.uv = InTexture(raster, vertex.uv);
  video.Triangles(raster.texture, placed, blend, Filter::Linear);
}

void Painter::DrawBox(const BoxShape& shape, const Affine& toScreen, const Rect& area, Color top,
                      Color bottom) {
  const Vec2 half = area.Size() / 2.F;
  if (std::max(top.a, bottom.a) < kInvisible || !(std::min({half.x, half.y, toScreen.Scale()}) > 0.01F))
    return;
  // A plain box in one colour needs no corners and no texture.
  if (shape.radius + shape.border + shape.blur == 0 && top == bottom) {
    return DrawQuad(nullptr, toScreen, area, top, Blend::Normal);
  }

  const float scale = Stepped(toScreen.Scale());
  const auto toPixels = [&](float units) {
    // Rounding down to half pixels lets similar boxes share a raster: 5.7 becomes 5.5. The cap of
    // 512 keeps the raster within bounds: at worst 513 outside and 1025 inside, so 3076 pixels
    // across.
    return std::min(std::floor(units * scale * 2) / 2, kLargestBitmap / 8.F);
  };
  const BoxShape raster{toPixels(std::min({shape.radius, half.x, half.y})), toPixels(shape.border),
                        toPixels(shape.blur), shape.roundTop, shape.roundBottom};
  // The key holds every field that RasteriseCorners reads. Colour is left out because the vertices
  // bring it, and so is `hollow`, which only drops the middle cell.
  const std::size_t key =
      HashOf(raster.radius, raster.border, raster.blur, raster.roundTop, raster.roundBottom);
  const TextureCache::Entry& corners = textures.Of(key, [&] { return RasteriseCorners(raster); });

  // A grid of three by three cells, whose middle row and column stretch.
  const Corner corner(raster);
  // On a small box the corner cells stop at its middle, so that opposite ones meet instead of
  // overlapping.
  const Vec2 reach = glm::min(Vec2(corner.inside / scale), half);
  // With 5 outside and 13 inside, a full reach gives 18 / 36 = 0.5, the raster's middle, which the
  // stretched cells then repeat. A reach cut to 8 pixels gives 13 / 36, so the corner is cropped
  // rather than squeezed.
  const Vec2 innerUv = (corner.outside + reach * scale) / (2 * (corner.outside + corner.inside));
  const std::array<Vec2, 4> points{area.min - corner.outside / scale, area.min + reach, area.max - reach,
                                   area.max + corner.outside / scale};
  const std::array<Vec2, 4> uvs{Vec2(0), innerUv, 1.F - innerUv, Vec2(1)};
  const auto at = [&](std::size_t x, std::size_t y) {
    // The gradient is measured over the box itself, without the margin outside its edge.
    const Color color = Lerp(top, bottom, (points[y].y - area.min.y) / area.Size().y);
    return Vertex{toScreen(Vec2(points[x].x, points[y].y)), InTexture(corners, {uvs[x].x, uvs[y].y}), color};
  };

  std::vector<Vertex> triangles;
  triangles.reserve(std::size_t{9} * 6);
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      const bool leftOut = x == 1 && y == 1 && (shape.hollow || shape.border > 0);
      // Cells without width or height arise when the reach is half the box, and are skipped.
      if (leftOut || points[x].x >= points[x + 1].x || points[y].y >= points[y + 1].y) continue;
      const Vertex topRight = at(x + 1, y), bottomLeft = at(x, y + 1);
      triangles.insert(triangles.end(),
                       {at(x, y), topRight, bottomLeft, bottomLeft, topRight, at(x + 1, y + 1)});
    }
  }
  video.Triangles(corners.texture, triangles, Blend::Normal, Filter::Linear);
}

void Painter::DrawText(const TextBlock& block, const Affine& toScreen, Vec2 corner, Color color) {
  if (block.text.empty() || color.a < kInvisible || !(toScreen.Scale() * block.fontSize > 1)) return;

  // Steps are counted from the interface's scale, so that text at rest is rasterised exactly.
  const float scale = restingScale * Stepped(toScreen.Scale() / restingScale);
  // The ink is part of the raster, since a tint would also stain emoji.
  const TextureCache::Entry& raster = textures.Of(HashOf(block.Key(), scale, color.ToHex()), [&] {
    return RasteriseText(block, scale, color.WithAlpha(1));
  });

  // The raster has a margin around the text, so it starts that much earlier for the text itself to
  // begin at `corner`.
  const Vec2 start = corner - TextMargin(block, scale) / scale;
  const Rect area{start, start + Vec2(raster.size) / scale};
  Affine snapped = toScreen;
  // Text shown pixel for pixel moves by at most half a pixel along each axis: a start at 10.3
  // shifts by -0.3.
  if (IsPixelForPixel(toScreen, area.Size(), raster.size))
    snapped.origin += glm::round(toScreen(start)) - toScreen(start);
  // The ink was rasterised opaque, so the white tint only adds the opacity.
  DrawQuad(&raster, snapped, area, kWhite.WithAlpha(color.a), Blend::Normal);
}

}  // namespace engine
