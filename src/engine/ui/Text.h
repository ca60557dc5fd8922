#pragma once

#include "engine/render/Typesetter.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Plain text that wraps, and shrinks where it must, to stay inside its element.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, float fontSize = 20, Color ink = kBlack)
      : text(std::move(text)), fontSize(fontSize) {
    color = ink;
  }

  std::string text;
  float fontSize;
  std::string font = "Noto Serif Bold";
  std::string language;
  /// The text shrinks to no less than this share of `fontSize`.
  float leastScale = 0.6F;
  bool wrap = true;
  Align align = Align::Centre, verticalAlign = Align::Centre;
  /// The element takes the text's width or height. Its own width is then the most (0: no limit), its
  /// own height the least.
  bool fitWidth = false, fitHeight = false;

  /// As last laid out: too large for its element even at the least size.
  bool Overflows();
  /// As last laid out: the font size that fits.
  float FittedSize() { return Set(Bounds().Size()).block.fontSize; }
  int MissingGlyphs() { return Set(Bounds().Size()).metrics.missingGlyphs; }

  void Draw(Painter& painter, const Placement& place) override;
  Vec2 Fit(Vec2 size) override;

 private:
  /// The text set for a box, kept for as long as nothing changes.
  struct Setting {
    TextBlock asked;
    Vec2 box{-1};
    TextBlock block;
    TextMetrics metrics;
  };

  const Setting& Set(Vec2 box) { return Set(box, drawn); }
  const Setting& Set(Vec2 box, Setting& kept) const;

  Setting drawn, measured;
};

}  // namespace engine
