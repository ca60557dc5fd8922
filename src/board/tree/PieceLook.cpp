/*
 * Turns the poses of the tree's shape into local offsets for the objects of one piece. Arrange
 * stores the pose and places collider, tip, foliage and slots; Thicken then bends a limb's picture
 * along that pose, so it must come after. Offsets count from the pose's base, while the poses
 * themselves count from the foot of the trunk.
 */
#include "board/tree/PieceLook.h"

#include "board/tree/Limb.h"
#include "board/tree/Piece.h"
#include "board/tree/PlaceHolder.h"

namespace commonwood {
namespace {

constexpr float kGhostBase = 0.22F, kGhostTip = 0.17F;
constexpr float kLimbGrip = 0.6F;
constexpr float kFullHeight = 11.5F;

Vec3 Flat(Vec2 point) { return {point, 0}; }
/// Pictures point up.
Quat Pointing(float degrees) { return TurnZ(degrees - 90); }

/// A bough flares where it leaves the trunk, but never beyond the trunk's own width at that height.
float CollarWidth(const Pose& pose, float width) {
  // At a height of 5.75, half of kFullHeight, the trunk is 0.675 wide, and no bough there gets
  // wider, however long it is.
  const float trunkWidth = Lerp(1.25F, 0.1F, pose.base.y / kFullHeight);
  return std::min(1.2F * width + 0.12F * glm::distance(pose.base, pose.tip), trunkWidth);
}

}  // namespace

void PieceLook::Arrange(const TreeShape& shape) {
  pose = shape.At(piece->id);
  // Every limb carries at least itself, so a load of zero never matches and the next Thicken
  // redraws the picture along the new pose.
  load = {};
  ArrangeSlots(shape);
  // A trunk has only its slots placed; its picture and collider stay as they are.
  if (IsTrunk(piece->tipo)) return;

  const Vec2 reach = pose.tip - pose.base;
  Object& grip = piece->collider->Self();
  grip.localPosition = heart->localPosition = Flat(Middle() - pose.base);
  if (foliage) foliage->localPosition = Flat(reach);

  if (piece->tipo == TipoPieza::branch) {
    grip.localRotation = TurnZ(glm::degrees(std::atan2(reach.y, reach.x)));
    piece->collider->Box({glm::length(reach), kLimbGrip});
    tip->localPosition = Flat(reach);
    tip->localRotation = Pointing(pose.arriving);
  } else {
    piece->sprite->Self().localRotation = Pointing(pose.leaving);
  }
}

void PieceLook::ArrangeSlots(const TreeShape& shape) {
  for (size_t i = 0; i < piece->placeHolder.size(); ++i) {
    // This is the pose that a piece growing on slot `i` would have, as its id would be the same.
    const Pose slot = shape.At(piece->id + std::to_string(i));
    Object& mark = piece->placeHolder[i]->Self();
    // The mark's parent sits at the slot's base and the mark at its tip. An alternative slot takes
    // the whole offset at once.
    mark.Parent()->localPosition = Flat(slot.base - pose.base);
    mark.localPosition = Flat(slot.tip - slot.base);
    if (i < piece->alterPlaceHolder.size())
      piece->alterPlaceHolder[i]->Self().localPosition = Flat(slot.tip - pose.base);
    // `ghosts` needs an entry for each slot, null where no limb would grow.
    if (ghosts[i]) {
      // This leads back from the slot's tip to its base, where the bent strip starts.
      ghosts[i]->Self().localPosition = -mark.localPosition;
      ghosts[i]->strip = BendLimb(slot, kGhostBase, kGhostTip);
    }
  }
}

void PieceLook::Thicken(int branches, int strongerFork) {
  if (std::exchange(load, {branches, strongerFork}) == std::pair(branches, strongerFork)) return;
  // Level 0 is a bough on the trunk, and only there does the base get a collar.
  const float base = piece->level == 0 ? CollarWidth(pose, LimbWidth(branches)) : LimbWidth(branches);
  piece->sprite->strip = BendLimb(pose, base, LimbWidth(strongerFork));
}

Vec2 PieceLook::Middle() const {
  return piece->tipo == TipoPieza::branch ? pose.base + AlongLimb(pose, 0.5F) : pose.tip;
}

}  // namespace commonwood
