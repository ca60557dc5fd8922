/*
 * Draws an arrow from where the drag began to the pointer. StartArrow creates the head; while
 * OnDrag holds, Update turns the arrow, moves the last segment and fills gaps at both ends, and
 * LateUpdate then lines up the other segments ahead of the last. EndArrow removes it all. Segments
 * may be destroyed elsewhere, so both passes drop the dead ones before using the list.
 */
#include "presentation/ArrowScript.h"

#include "engine/input/InputState.h"
#include "engine/render/Projection.h"
#include "menus/PlaySound.h"
#include "presentation/FollowArrow.h"

namespace commonwood {

namespace {

/// Turns the z axis along `direction`, without rolling about it.
Quat LookAlong(Vec3 direction) {
  // Directions that point up get a negative pitch: (0, 1, 0) gives -90 degrees, while (1, 0, 0)
  // gives a yaw of 90.
  const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
  return FromEuler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

}  // namespace

void ArrowScript::StartArrow() {
  if (OnDrag) EndArrow();
  start = End = ProjectInto(Self(), Input().Pointer());
  Self().SetPosition(start);
  // The head is created under the arrow's parent, not the arrow, so EndArrow has to destroy it
  // separately from the children.
  target = Instantiate(ArrowPrefab, *Self().Parent()).Self();
  target->SetPosition(start);
  OnDrag = true;
  if (startDrag) startDrag->Play();
}

void ArrowScript::EndArrow() {
  Log("borrando");
  OnDrag = false;
  Self().DestroyChildren();
  Segments.clear();
  if (target) target->Destroy();
  target = nullptr;
}

void ArrowScript::Update() {
  if (OnDrag) DoUpdate();
}

void ArrowScript::LateUpdate() {
  if (OnDrag) DoLateUpdate();
}

void ArrowScript::DoUpdate() {
  // End is still the last frame's here. With segments of 0.55, an arrow 1.1 long asks the curve
  // for 1.1 / 2.2 = 0.5.
  height = curve(glm::distance(start, End) / (segmentLenght * 4));
  Self().SetRotation(LookAlong(ProjectInto(*target, Input().Pointer()) - start));
  ForgetDestroyedSegments();
  for (const auto& segment : Segments) segment->Init(*target, Speed, FadeDistance, height, Self());
  End = target->Position();
  if (glm::distance(start, End) > segmentLenght) FillGaps();
  if (Segments.empty()) return;

  Object& last = Segments.back()->Self();
  // Only the segment nearest the start moves by itself. The cap holds a step to one unit in a slow
  // frame.
  last.SetPosition(last.Position() + last.Rotation() * Vec3(0, 0, std::min(1.F, Speed * Time().delta)));
}

void ArrowScript::FillGaps() {
  if (Segments.empty()) {
    Segments.emplace_back(MakeSegment());
    return;
  }
  const bool gapAtStart = glm::distance(start, Segments.back()->Self().Position()) > segmentLenght;
  const bool gapAtHead = glm::distance(End, Segments.front()->Self().Position()) > segmentLenght;
  if (gapAtStart) Segments.emplace_back(MakeSegment());
  if (gapAtHead) {
    FollowArrow& first = MakeSegment();
    first.Init(*target, Speed, FadeDistance, height, Self(), End);
    // Goes to the front, because the list runs from the head back to the start.
    Segments.emplace(Segments.begin(), first);
  }
}

FollowArrow& ArrowScript::MakeSegment() {
  FollowArrow& segment = Instantiate(SegmentPrefab, Self());
  segment.Init(*target, Speed, FadeDistance, height, Self());
  return segment;
}

void ArrowScript::DoLateUpdate() {
  target->SetRotation(Self().Rotation());
  ForgetDestroyedSegments();
  // From the back to the front, so that each segment is placed by one already in its place: of
  // three, the last places the middle one, which places the first. Fewer than two need nothing.
  for (std::size_t k = Segments.size(); k >= 2; --k) {
    Segments[k - 2]->Self().localPosition = Segments[k - 1]->Self().localPosition + Vec3(0, 0, segmentLenght);
  }
}

void ArrowScript::ForgetDestroyedSegments() {
  std::erase_if(Segments, [](const auto& segment) { return !segment || segment->Self().IsDying(); });
}

}  // namespace commonwood
