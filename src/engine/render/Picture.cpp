/*
 * Turns the bytes of an SVG or a PNG into bitmaps of whatever size is asked for. Loading works out
 * the bounds, rejects a drawing that has none, and keeps the bytes in a Source that copies of the
 * picture share. Rasterise decodes those bytes afresh on each call and writes to nothing shared,
 * which lets it run on another thread. AlphaAt does write, because it fills in the shared mask on
 * its first use.
 */
#include "engine/render/Picture.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <sstream>
#include <unordered_map>

#include "engine/render/Cairo.h"
#include "engine/render/Hash.h"
#include "platform/Assets.h"
#include "platform/Log.h"

namespace engine {

struct Picture::Source {
  std::string name, bytes;
  Rect bounds;
  std::size_t hash;
  /// A small raster for hit-testing, made when first needed.
  mutable Bitmap mask;
};

namespace {

// The mask is a square whatever the drawing's shape, so a fraction of the width or height maps
// straight to a row or column.
constexpr int kMaskPixels = 128;

bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }

CairoSurface DecodePng(std::string_view bytes) {
  // Cairo asks for the file in pieces, and each read cuts its piece off the front of the view. A
  // file that ends early gives an error surface, whose width and height are 0, so FromBytes
  // rejects it.
  const auto read = [](void* closure, unsigned char* into, unsigned count) {
    auto& rest = *static_cast<std::string_view*>(closure);
    if (rest.size() < count) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(into, rest.data(), count);
    rest.remove_prefix(count);
    return CAIRO_STATUS_SUCCESS;
  };
  return CairoSurface(cairo_image_surface_create_from_png_stream(read, &bytes));
}

Rect PngBounds(std::string_view bytes) {
  const CairoSurface png = DecodePng(bytes);
  return {{0, 0}, {cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get())}};
}

/// Read without parsing the drawing, which a run without a screen never needs.
Rect ViewBox(const std::string& svg) {
  constexpr std::string_view kAttribute = "viewBox=";
  const std::size_t start = svg.find(kAttribute);
  // A file cut off before its closing tag gets empty bounds, which FromBytes refuses.
  if (start == std::string::npos || svg.rfind("</svg>") == std::string::npos) return {};

  // The 1 skips the quotation mark. From "-50,-20,100,40" come the corner (-50, -20) and the size
  // (100, 40), so the bounds end at (50, 20). Where a number can't be read, it and those after it
  // are 0.
  std::string numbers = svg.substr(start + kAttribute.size() + 1, 80);
  std::ranges::replace(numbers, ',', ' ');
  Vec2 corner(0), size(0);
  std::istringstream(numbers) >> corner.x >> corner.y >> size.x >> size.y;
  return {corner, corner + size};
}

bool RenderSvg(cairo_t* cairo, const std::string& svg, Vec2 size, std::uint32_t currentColor) {
  const GObjectPtr<RsvgHandle> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
  if (!handle) return false;
  // "currentColor" resolves to the root's color property. The padding to six digits matters: 0xff
  // has to become #0000ff.
  const std::string style = fmt::format("svg{{color:#{:06x}}}", currentColor);
  rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(style.data()), style.size(),
                             nullptr);
  const RsvgRectangle viewport{0, 0, size.x, size.y};
  return rsvg_handle_render_document(handle.get(), cairo, &viewport, nullptr);
}

}  // namespace

Picture Picture::Load(const std::string& path) {
  static std::unordered_map<std::string, Picture> loaded;
  const std::string file = platform::AssetFolder().native() + '/' + path;
  if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
  // The right side is evaluated first, so when it throws, no empty picture stays behind in the
  // map.
  return loaded[file] = FromBytes(path, platform::ReadAsset(path));
}

Picture Picture::FromBytes(const std::string& name, std::string bytes) {
  const Rect bounds = IsPng(bytes) ? PngBounds(bytes) : ViewBox(bytes);
  // Written as a negation so that a size that isn't a number fails too.
  if (!(bounds.Size().x > 0 && bounds.Size().y > 0)) throw platform::AssetError("damaged picture " + name);

  // Has to come before the bytes are moved away.
  const std::size_t hash = HashOf(bytes);
  Picture picture;
  picture.source = std::make_shared<const Source>(Source{name, std::move(bytes), bounds, hash});
  return picture;
}

Picture Picture::Coloured(Color color) const {
  Picture coloured = *this;
  coloured.currentColor = color.ToHex();
  return coloured;
}

const std::string& Picture::Name() const {
  static const std::string kNone;
  return source ? source->name : kNone;
}

Rect Picture::Bounds() const { return source ? source->bounds : Rect{}; }

std::size_t Picture::Key() const { return source ? HashOf(source->hash, currentColor) : 0; }

float Picture::AlphaAt(Vec2 fraction) const {
  if (!source || !Rect{{0, 0}, {1, 1}}.Contains(fraction)) return 0;
  if (source->mask.pixels.empty()) source->mask = Rasterise(glm::ivec2(kMaskPixels));
  // A fraction of 0.5 gives 64, but 1 would give 128, one past the last pixel.
  const glm::ivec2 at = glm::min(glm::ivec2(fraction * float{kMaskPixels}), kMaskPixels - 1);
  return static_cast<float>(source->mask.pixels[source->mask.IndexOf(at.x, at.y)] >> 24) / 255;
}

Bitmap Picture::Rasterise(glm::ivec2 pixels) const {
  return PaintBitmap(pixels, [&](cairo_t* cairo) {
    // Each axis has its own scale, so a bitmap of another shape stretches the drawing.
    const Vec2 scale = Vec2(pixels) / Size();
    cairo_scale(cairo, scale.x, scale.y);
    if (IsPng(source->bytes)) {
      cairo_set_source_surface(cairo, DecodePng(source->bytes).get(), 0, 0);
      cairo_paint(cairo);
    } else if (!RenderSvg(cairo, source->bytes, Size(), currentColor)) {
      platform::LogError("Could not draw the picture {}", source->name);
    }
  });
}

}  // namespace engine
