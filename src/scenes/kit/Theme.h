#pragma once

#include "Prelude.h"

namespace commonwood::kit {

inline constexpr Color kPaper = Color::Hex(0xf7efdc);
/// Wells, rows and tracks on paper.
inline constexpr Color kPaperShade = Color::Hex(0xeadfc4);
inline constexpr Color kInk = Color::Hex(0x2b2622);
inline constexpr Color kSoftInk = Color::Hex(0x6f6353);
inline constexpr Color kDeepGreen = Color::Hex(0x24463a);
inline constexpr Color kAccent = Color::Hex(0xf2b632);
inline constexpr Color kAlert = Color::Hex(0xd9503f);

inline constexpr float kHeadingSize = 32, kTextSize = 20, kNoteSize = 16;
inline constexpr float kCornerRadius = 18;
inline constexpr Vec2 kButtonSize{260, 50};
/// A radius that makes a pill or a disc of any panel.
inline constexpr float kRound = 1000;

/// Ink or paper, whichever reads better on that colour.
constexpr Color InkOn(Color face) {
  return 0.3F * face.r + 0.6F * face.g + 0.1F * face.b > 0.6F ? kInk : kPaper;
}

}  // namespace commonwood::kit
