#include "engine/ui/Text.h"

#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr float kUnlimited = 1e4F;
constexpr float kShrinkStep = 0.95F;
/// Past its least size a text is a fault of the layout, but still better small than cut off.
constexpr float kLastResortScale = 0.3F;
/// The share of a line's height that is empty above and below the letters.
constexpr float kLeading = 0.3F;

/// Narrows a paragraph for as long as that costs no line, so that its last word isn't left alone on one.
void Balance(TextBlock& block, TextMetrics& metrics) {
  if (block.width <= 0 || block.breakWords || metrics.size.y < 2 * block.fontSize) return;
  for (TextBlock narrower = block;;) {
    narrower.width = metrics.size.x * kShrinkStep;
    const TextMetrics then = MeasureText(narrower);
    if (then.size.y > metrics.size.y + 1 || then.size.x >= narrower.width) return;
    block = narrower;
    metrics = then;
  }
}

}  // namespace

const Text::Setting& Text::Set(Vec2 box, Setting& kept) const {
  const float width = wrap && box.x < kUnlimited ? box.x : 0;
  const TextBlock& was = kept.asked;
  if (kept.box == box && was.text == text && was.fontSize == fontSize && was.language == language &&
      was.width == width && was.align == align && was.font == font) {
    return kept;
  }

  kept.box = box;
  kept.asked = kept.block = {text, font, language, fontSize, width, false, align};
  TextBlock& block = kept.block;
  while (true) {
    kept.metrics = text.empty() ? TextMetrics{} : MeasureText(block);
    const Vec2 needed = kept.metrics.size - Vec2(0.5F, kLeading * block.fontSize);
    if ((needed.x <= box.x && needed.y <= box.y) || block.fontSize < fontSize * kLastResortScale) break;
    block.fontSize *= kShrinkStep;
    block.breakWords = block.fontSize < fontSize * leastScale;
  }
  if (align == Align::Centre) Balance(block, kept.metrics);
  return kept;
}

bool Text::Overflows() { return FittedSize() < fontSize * leastScale; }

Vec2 Text::Fit(Vec2 size) {
  if (!fitWidth && !fitHeight) return size;
  const Vec2 box(size.x > 0 ? size.x : kUnlimited, fitHeight ? kUnlimited : size.y);
  const Vec2 needed = glm::ceil(Set(box, measured).metrics.size);
  return {fitWidth ? std::min(needed.x + 1, box.x) : size.x, fitHeight ? std::max(needed.y, size.y) : size.y};
}

void Text::Draw(Painter& painter, const Placement& place) {
  const Rect box = Bounds();
  const Setting& setting = Set(box.Size());
  const Vec2 share = Vec2(static_cast<float>(align), static_cast<float>(verticalAlign)) / 2.F;
  const Vec2 corner = box.min + (box.Size() - setting.metrics.size) * share;
  painter.DrawText(setting.block, place.toScreen, corner, color.WithAlpha(color.a * place.opacity));
}

}  // namespace engine
