/*
 * Shapes text with Pango to measure it, paint it and convert between caret positions and byte
 * indices. Each of these builds a Shaped, which lays the block out at the fixed shaping size and
 * knows the factor back to the block's units. All layouts share one Pango context, whose language
 * and direction are rewritten for each block, so this code must not run on two threads at once.
 * Only measurements are remembered between calls.
 */
#include "engine/render/Typesetter.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <unordered_map>

#include "engine/render/Cairo.h"
#include "engine/render/Hash.h"

namespace engine {
namespace {

/// Everything is shaped at this one size and then scaled, because Pango searches the system's fonts
/// anew for every size, and so that a text breaks alike at every window size.
constexpr float kShapingSize = 64;
constexpr std::size_t kMostRemembered = 4096;

using FontDescription = std::unique_ptr<PangoFontDescription, FreeWith<pango_font_description_free>>;

// Hinting and rounding are off because they would fit the letters to the shaping size's pixel
// grid, and widths would no longer scale evenly to other sizes. The context is made once and kept.
PangoContext* Context() {
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made, false);
    return made;
  }();
  return context;
}

// The same Han character is drawn differently from region to region, so the language chooses the
// family; any that isn't listed gets the Japanese forms.
std::string_view HanVariant(std::string_view language) {
  if (language == "ko") return "KR";
  if (language == "zh-cn") return "SC";
  return language == "zh-tw" ? "TC" : "JP";
}

/// The font, followed by its sister families for the scripts that it lacks.
FontDescription Describe(const std::string& font, std::string_view language) {
  FontDescription description(pango_font_description_from_string(font.c_str()));
  const char* family = pango_font_description_get_family(description.get());
  // For a family Foo and the language "ko", this gives "Foo,Foo Hebrew,Foo CJK KR". Weight and
  // style stay as the description had them.
  const std::string families =
      fmt::format("{0},{0} Hebrew,{0} CJK {1}", family ? family : "", HanVariant(language));
  pango_font_description_set_family(description.get(), families.c_str());
  pango_font_description_set_absolute_size(description.get(), kShapingSize * PANGO_SCALE);
  return description;
}

PangoAlignment ToPango(Align align, bool rightToLeft) {
  if (align == Align::Centre) return PANGO_ALIGN_CENTER;
  // Start is left in a left-to-right text and right in Hebrew; the other end is the reverse.
  return (align == Align::Start) != rightToLeft ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

struct Shaped {
  explicit Shaped(const TextBlock& block) : unit(block.fontSize / kShapingSize / PANGO_SCALE) {
    pango_context_set_language(
        Context(), pango_language_from_string(block.language.empty() ? "en" : block.language.c_str()));
    const bool rightToLeft = block.language == "he";
    pango_context_set_base_dir(Context(), rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    layout.reset(pango_layout_new(Context()));
    // Left to its first letter, a sentence that starts with a foreign name would run the wrong way.
    pango_layout_set_auto_dir(layout.get(), block.language.empty());
    // Pango needs valid UTF-8. Broken bytes become replacement characters, so the laid out text
    // can be longer than the block's.
    const std::unique_ptr<char, FreeWith<g_free>> valid(g_utf8_make_valid(block.text.c_str(), -1));
    pango_layout_set_text(layout.get(), valid.get(), -1);
    pango_layout_set_font_description(layout.get(), Describe(block.font, block.language).get());
    // At font size 32 a unit is 32 / 64 / 1024, so a width of 100 becomes 204800. -1 turns
    // wrapping off.
    pango_layout_set_width(layout.get(), block.width > 0 ? static_cast<int>(block.width / unit) : -1);
    pango_layout_set_wrap(layout.get(), block.breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    pango_layout_set_alignment(layout.get(), ToPango(block.align, rightToLeft));
    // These are the logical extents, not the ink's, so a line is as high without tall letters as
    // with them.
    pango_layout_get_extents(layout.get(), nullptr, &extents);
  }

  Vec2 Size() const { return Vec2(extents.width, extents.height) * unit; }

  /// The block's units to one of Pango's.
  float unit;
  GObjectPtr<PangoLayout> layout;
  PangoRectangle extents{};
};

}  // namespace

std::size_t TextBlock::Key() const {
  return HashOf(text, font, language, fontSize, width, breakWords, align);
}

TextMetrics MeasureText(const TextBlock& block) {
  static std::unordered_map<std::size_t, TextMetrics> remembered;
  // Has to happen before the lookup, or the new entry would be cleared along with the rest.
  if (remembered.size() > kMostRemembered) remembered.clear();
  const auto [entry, isNew] = remembered.try_emplace(block.Key());
  if (isNew) {
    const Shaped shaped(block);
    entry->second = {shaped.Size(), pango_layout_get_unknown_glyphs_count(shaped.layout.get())};
  }
  return entry->second;
}

Bitmap RasteriseText(const TextBlock& block, float scale, Color color) {
  const Shaped shaped(block);
  const float margin = TextMargin(block, scale);
  const glm::ivec2 pixels =
      glm::min(glm::ivec2(glm::ceil(shaped.Size() * scale + 2 * margin)), kLargestBitmap);
  return PaintBitmap(pixels, [&](cairo_t* cairo) {
    const float zoom = scale * block.fontSize / kShapingSize;
    // Moved before scaling, because the margin is in pixels already.
    cairo_translate(cairo, margin, margin);
    cairo_scale(cairo, zoom, zoom);
    // Centred or right-aligned text starts some way into the layout's width. Taking off the origin
    // of the extents puts it at the margin, as the bitmap is only as wide as the text.
    cairo_move_to(cairo, -pango_units_to_double(shaped.extents.x), -pango_units_to_double(shaped.extents.y));
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
    pango_cairo_show_layout(cairo, shaped.layout.get());
  });
}

// `index` counts bytes, not characters.
float CaretPosition(const TextBlock& block, std::size_t index) {
  const Shaped shaped(block);
  PangoRectangle caret{};
  pango_layout_get_cursor_pos(shaped.layout.get(), static_cast<int>(index), &caret, nullptr);
  return static_cast<float>(caret.x - shaped.extents.x) * shaped.unit;
}

std::size_t CaretAt(const TextBlock& block, float x) {
  const Shaped shaped(block);
  int index = 0, trailing = 0;
  pango_layout_xy_to_index(shaped.layout.get(), static_cast<int>(x / shaped.unit), 0, &index, &trailing);
  const char* text = pango_layout_get_text(shaped.layout.get());
  // `trailing` counts characters: on the right half of a two-byte letter at index 3 it is 1, and
  // the result is 5. The minimum is for text that grew when its broken bytes were replaced.
  return std::min(static_cast<std::size_t>(g_utf8_offset_to_pointer(text + index, trailing) - text),
                  block.text.size());
}

}  // namespace engine
