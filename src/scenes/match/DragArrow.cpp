/*
 * Builds the arrow of a dragged card and the sensor over the tree that notices the pointer.
 * BuildDragArrow hands ArrowScript two builder functions, not finished objects, so the script can
 * make a head and segments when it needs them. The sensor is a separate child that reports to
 * OnTree; no link between it and the arrow is made here.
 */
#include "scenes/match/DragArrow.h"

#include "engine/input/Collider.h"
#include "engine/input/Listeners.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/PlaySound.h"
#include "presentation/ArrowScript.h"
#include "presentation/Billboard.h"
#include "presentation/FollowArrow.h"
#include "presentation/FollowMouse.h"
#include "presentation/OnTree.h"
#include "scenes/Effects.h"

namespace commonwood {

namespace {

/// The whole crown as it may ever grow, and the trunk down to just above the hand.
constexpr Rect kDropArea{{-11.5F, 2.8F}, {11.5F, 15.5F}};
constexpr float kHighestArc = 1.1F;

SpriteRenderer& AddLook(Object& object, const std::string& picture) {
  Object& look = object.AddChild("Look");
  look.Add<Billboard>();
  auto& sprite = look.Add<SpriteRenderer>(Picture::Load(picture));
  PutInFront(sprite);
  return sprite;
}

Component& Head(Object& self) {
  self.name = "ArrowHead";
  auto& follower = self.Add<FollowMouse>();
  AddLook(self, "art/arrow/head.svg");
  AddParticles(
      self, "spark",
      {.rate = 16, .area = {0.8F, 0.8F}, .lifetime = {0.5F}, .speed = {0.3F, 1}, .size = {0.3F, 0.6F}});
  return follower;
}

FollowArrow& Segment(Object& self) {
  self.name = "ArrowSegment";
  auto& segment = self.Add<FollowArrow>();
  // A quarter of a sine wave: 0.5 gives about 0.71, and 1 gives 1. Without the clamp the value
  // would sink again past 1.
  segment.curve = [](float t) { return std::sin(Clamp01(t) * kPi / 2); };
  segment.mesh = AddLook(self, "art/arrow/segment.svg");
  return segment;
}

void AddDropArea(Object& parent) {
  Object& area = parent.AddChild("TreeArea");
  // The corners give a box 23 wide and 12.7 high, centred at (0, 9.15).
  area.Add<Collider>().Box(kDropArea.Size(), kDropArea.Centre()).sensor = true;
  auto& onTree = area.Add<OnTree>();
  auto& trigger = area.Add<PointerTrigger>();
  trigger.onEnter = [&onTree] { onTree.OnEnter(); };
  trigger.onExit = [&onTree] { onTree.OnExit(); };
}

}  // namespace

ArrowScript& BuildDragArrow(Object& parent) {
  AddDropArea(parent);
  Object& object = parent.AddChild("Arrow", {0, 0, FollowMouse::kNearZ});
  auto& arrow = object.Add<ArrowScript>();
  arrow.ArrowPrefab = Head;
  arrow.SegmentPrefab = Segment;
  arrow.segmentLenght = 0.8F;
  arrow.FadeDistance = 1.6F;
  // The easing takes a quarter of the length, so a length of 2 asks for InOut(0.5).
  arrow.curve = [](float length) { return kHighestArc * ease::InOut(length / 4); };
  arrow.startDrag = object.Add<PlaySound>(kSoundDrag);
  return arrow;
}

}  // namespace commonwood
