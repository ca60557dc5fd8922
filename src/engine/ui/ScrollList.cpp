/*
 * Slides the content by two offsets: `offset` is where it should be, `shownOffset` where it is
 * drawn. The wheel moves the first and LateUpdate glides the second after it, while a drag sets
 * both, so that the content sticks to the pointer.
 */
#include "engine/ui/ScrollList.h"

#include "engine/animation/Curve.h"
#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 60, kGlideRate = 18;

}  // namespace

void ScrollList::OnDrag(Vec2 /*point*/, Vec2 moved) { shownOffset = offset -= moved.y / Canvas::Scale(); }

void ScrollList::OnWheel(float notches) { offset -= notches * kUnitsPerNotch; }

void ScrollList::LateUpdate() {
  const float view = Self().rect->actual.y, whole = content->rect->actual.y;
  const float hidden = std::max(whole - view, 0.F);
  offset = std::clamp(offset, 0.F, hidden);
  shownOffset =
      std::clamp(Lerp(shownOffset, offset, Approach(kGlideRate, Time().unscaledDelta)), 0.F, hidden);
  content->rect->position.y = -shownOffset;

  thumb->SetActive(hidden > 0);
  if (hidden <= 0) return;
  // A view of 200 on a content of 800 gives a thumb of 50, whose top reaches 150 at the largest
  // offset, 600.
  thumb->rect->size.y = view * view / whole;
  thumb->rect->position.y = view * shownOffset / whole;
}

}  // namespace engine
