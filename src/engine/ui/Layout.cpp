/*
 * Gives interface elements their actual sizes and centres, from the root down. ArrangeChildren
 * places the children of one element, whose own actual size must be settled by then; a canvas root
 * gets its own there, through PlaceRoot. SizeFor and LineUp call each other to measure nested
 * content and write to no rectangle; the Place functions store the results. Centres are relative
 * to the middle of the parent's rectangle.
 */
#include "engine/ui/Layout.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vec2 SizeFor(const Object& element, Vec2 offered);

/// The children of a flow at the sizes they take in it.
struct Line {
  std::vector<std::pair<RectTransform*, Vec2>> members;
  /// End to end with the spacing, and at the widest.
  Vec2 extent{0};
};

// Floating children go by their anchors instead, and inactive ones take no room.
bool IsInFlow(const Object& child) { return child.rect && !child.rect->floating && child.IsActive(); }

/// `room` is 0 or less where the element has yet to learn its size from its content.
Line LineUp(const Object& element, const Flow& flow, Vec2 room) {
  const int along = flow.axis, across = 1 - along;
  const auto offer = [&](const RectTransform& rect) {
    Vec2 size = rect.size;
    if (rect.fill && room[across] > 0) size[across] = room[across];
    return size;
  };

  // The fixed members first: the growing ones share what those leave.
  Line line;
  std::vector<const Object*> children;
  // The loop takes off a spacing for each member, one more than there are gaps, so one is added
  // first. Room 300, spacing 10 and two members of 100 leave 310 - 110 - 110 = 90.
  float spare = room[along] + flow.spacing, shares = 0;
  for (const auto& child : element.OwnedChildren()) {
    if (!IsInFlow(*child)) continue;
    RectTransform& rect = *child->rect;
    // A growing member counts with its bare size here and is measured below, once its share is
    // known, as the height of its text may depend on it.
    const Vec2 size = rect.grow > 0 ? offer(rect) : SizeFor(*child, offer(rect));
    spare -= size[along] + flow.spacing;
    shares += rect.grow;
    line.members.emplace_back(&rect, size);
    children.push_back(child.get());
  }

  for (std::size_t i = 0; i < children.size(); ++i) {
    auto& [rect, size] = line.members[i];
    if (rect->grow > 0) {
      // A spare 90 between members that grow by 1 and 2 gives them 30 and 60. Where nothing is
      // spare they keep their size and the line overflows.
      size[along] += std::max(spare, 0.F) * rect->grow / shares;
      const float given = size[along];
      size = SizeFor(*children[i], size);
      // Content may ask for less than it was offered, but the member keeps its full share.
      size[along] = std::max(size[along], given);
    }
    if (rect->fill) size[across] = std::max(size[across], room[across]);
    line.extent[along] += size[along] + (i > 0 ? flow.spacing : 0);
    line.extent[across] = std::max(line.extent[across], size[across]);
  }
  return line;
}

/// The size that an element takes of what it is offered, once its text and its flow have had their say.
Vec2 SizeFor(const Object& element, Vec2 offered) {
  Vec2 size = offered;
  for (const auto& component : element.Components()) {
    if (Visual* visual = component->AsVisual()) size = visual->Fit(size);
  }
  const std::optional<Flow>& flow = element.rect->flow;
  if (flow && (flow->fitWidth || flow->fitHeight)) {
    const Vec2 content = LineUp(element, *flow, size - 2.F * flow->padding).extent + 2.F * flow->padding;
    // Fitting only enlarges: an offer larger than the content stands.
    if (flow->fitWidth) size.x = std::max(size.x, content.x);
    if (flow->fitHeight) size.y = std::max(size.y, content.y);
  }
  return size;
}

/// Where something of length `size` starts in a centred stretch of length `room`.
float StartOf(float size, float room, Align align) {
  // In a room of 100, a size of 20 starts at -50, -10 or 30 for an align of value 0, 1 or 2.
  return (room - size) * static_cast<float>(align) / 2 - room / 2;
}

void PlaceInFlow(const Object& element, const Flow& flow) {
  const int along = flow.axis, across = 1 - along;
  const Vec2 room = element.rect->actual - 2.F * flow.padding;
  const Line line = LineUp(element, flow, room);
  float next = StartOf(line.extent[along], room[along], flow.along);
  for (const auto& [rect, size] : line.members) {
    rect->actual = size;
    rect->centre[along] = next + size[along] / 2;
    rect->centre[across] = StartOf(size[across], room[across], flow.across) + size[across] / 2;
    next += size[along] + flow.spacing;
  }
}

void PlaceByAnchors(Object& element) {
  RectTransform& rect = *element.rect;
  const std::optional<RectTransform>& above = element.Parent()->rect;
  const Vec2 room = above ? above->actual : Vec2(0);
  const Vec2 span = rect.anchorMax - rect.anchorMin;
  // Anchors that coincide offer the size itself; anchors 0 and 1 in a room of 400 with a size of
  // -20 offer 380.
  const Vec2 offered = span * room + rect.size;
  rect.actual = SizeFor(element, offered);
  for (int axis = 0; axis < 2; ++axis) {
    // A stretched axis never shrinks to its content.
    if (span[axis] > 0) rect.actual[axis] = std::max(rect.actual[axis], offered[axis]);
  }
  // Measured from the parent's middle: with anchors and pivot at 0, position 10, room 400 and an
  // actual size of 100, the pivot is at -190 and the centre at -140.
  const Vec2 pivot = (rect.anchorMin + span * rect.pivot - kCentre) * room + rect.position;
  rect.centre = pivot + (kCentre - rect.pivot) * rect.actual;
}

void PlaceRoot(Object& root, const Canvas& canvas) {
  if (canvas.inWorld) {
    root.rect->actual = SizeFor(root, root.rect->size);
  } else {
    // The size is in canvas units but the centre in pixels, since the scale only affects what lies
    // inside the root.
    root.rect->actual = ScreenSize() / Canvas::Scale();
    root.rect->centre = ScreenSize() / 2.F;
    root.localScale = Vec3(Canvas::Scale());
  }
}

}  // namespace

void ArrangeChildren(Object& element) {
  const bool isRoot = element.rect && !element.Parent()->rect;
  if (const Canvas* canvas = isRoot ? element.Get<Canvas>() : nullptr) PlaceRoot(element, *canvas);

  const bool flows = element.rect && element.rect->flow;
  if (flows) PlaceInFlow(element, *element.rect->flow);
  for (const auto& child : element.OwnedChildren()) {
    if (child->rect && child->IsActive() && !(flows && IsInFlow(*child))) PlaceByAnchors(*child);
  }
}

void LayOutPathTo(Object& object) {
  if (Object* parent = object.Parent(); parent && parent->GetAbove<Canvas>()) {
    // Ancestors first, because each step needs the size of the one above.
    LayOutPathTo(*parent);
    // ArrangeChildren passes over inactive children, so one on the path is placed here.
    if (object.rect && !object.IsActive()) PlaceByAnchors(object);
  }
  ArrangeChildren(object);
}

}  // namespace engine
