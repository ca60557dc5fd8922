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
  std::size_t Key() const;
};

struct TextMetrics {
  Vec2 size{0};
  int missingGlyphs = 0;
};

TextMetrics MeasureText(const TextBlock& block);

/// The pixels of room around a rasterised block, for marks that overhang it.
inline float TextMargin(const TextBlock& block, float scale) {
  return std::ceil(0.2F * block.fontSize * scale);
}
Bitmap RasteriseText(const TextBlock& block, float scale, Color color);

/// For one line of text: where the caret before byte `index` stands, and which caret is nearest to `x`.
float CaretPosition(const TextBlock& block, std::size_t index);
std::size_t CaretAt(const TextBlock& block, float x);

}  // namespace engine
