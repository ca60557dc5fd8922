#include "tutorial/Callout.h"

#include "engine/render/Composition.h"
#include "engine/ui/Canvas.h"

namespace commonwood {
namespace {

/// Around a subject, and along the edges of the window.
constexpr float kMarkMargin = 6, kMarkInset = 6, kBubbleInset = 12;

Rect InCanvasUnits(const Rect& pixels) {
  return {pixels.min / Canvas::Scale(), pixels.max / Canvas::Scale()};
}

}  // namespace

void Callout::LateUpdate() {
  const Rect screen = InCanvasUnits({{0, 0}, ScreenSize()});
  std::optional<Rect> lead;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const std::optional<Rect> found = explanation.subjects[i].Locate();
    marks[i]->SetActive(found.has_value());
    if (!found) continue;
    const Rect area = InCanvasUnits(*found).Grown(kMarkMargin).Within(screen.Grown(-kMarkInset));
    marks[i]->rect->position = area.Centre();
    marks[i]->rect->size = area.Size();
    if (!lead) lead = area;
  }
  // Words that only wait to be read must come, or the tutorial would never go on.
  if (!lead && explanation.reply == Explanation::Reply::Continue)
    lead = Rect::Around(screen.Centre(), {0, 0});
  view->SetActive(lead.has_value());
  if (lead) PlaceBubble(*lead, screen);
}

void Callout::PlaceBubble(const Rect& subject, const Rect& screen) {
  const Vec2 half = InCanvasUnits(ScreenRectOf(*bubble)).Size() / 2.F;
  const Rect room{screen.min + half + kBubbleInset, screen.max - half - kBubbleInset};
  const auto beyond = [&](Vec2 side, Vec2 distance) {
    return subject.Centre() + side * (subject.Size() / 2.F + distance);
  };

  // The bubble may slide along its side; where it would be pushed onto the subject, it changes sides.
  Vec2 side = explanation.side;
  const Vec2 wanted = beyond(side, gap + half);
  if (glm::dot(wanted - glm::clamp(wanted, room.min, room.max), side) > 0) side = -side;

  bubble->rect->position = glm::clamp(beyond(side, gap + half), room.min, room.max);
  pointer->rect->position = beyond(side, Vec2(pointerDistance));
  // It is drawn pointing up, at a subject above it.
  pointer->localRotation = TurnZ(glm::degrees(std::atan2(-side.x, side.y)));
}

}  // namespace commonwood
