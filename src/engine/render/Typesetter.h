#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// Plain text (never markup) to be shaped: right-to-left, line breaks and font fallback included.
struct TextBlock {
  std::string text;
  /// A family and style, such as "Noto Serif Bold".
  std::string font;
  /// The language's code, which picks among the regional forms of Chinese characters.
  std::string language;
  float fontSize = 20;
  /// Lines break at this width; 0 never breaks them.
  float width = 0;
  /// Breaks inside a word that is wider than a line.
  bool breakWords = false;
  /// Of the lines among themselves. Start is the side on which the script starts.
  Align align = Align::Start;

  bool operator==(const TextBlock&) const = default;
};

struct TextMetrics {
  Vec2 size{0};
  int missingGlyphs = 0;
  bool rightToLeft = false;
};

TextMetrics MeasureText(const TextBlock& block);

/// Room around a rasterised block, as a share of the font size, for marks that overhang it.
inline constexpr float kTextMargin = 0.3F;
/// The block's top left corner lies ceil(kTextMargin * fontSize * scale) pixels in from the bitmap's.
Bitmap RasteriseText(const TextBlock& block, float scale, Color color);

/// For one line of text: where the caret before byte `index` stands, and which caret is nearest to `x`.
float CaretPosition(const TextBlock& block, std::size_t index);
std::size_t CaretAt(const TextBlock& block, float x);

/// The first of the text's characters is drawn by the font itself, not by a stand-in.
bool FontHasFirstGlyph(const std::string& font, const std::string& text);

}  // namespace engine
