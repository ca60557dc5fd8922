/*
 * Start lays each branch out by the margins and only then records its angle, the middle of its
 * sway. Update eases both towards random offsets from there, drawing a new offset on each arrival.
 */
#include "presentation/BranchScript.h"

namespace commonwood {

namespace {

constexpr float kArrivedWithin = 0.5F;

float AngleOf(const Object& branch) { return ToEuler(branch.localRotation).z; }

}  // namespace

void BranchScript::Rotate(float angle) {
  topPosition->localRotation = TurnZ(360 - angle);
  botPosition->localRotation = TurnZ(angle);
}

void BranchScript::Start() {
  LayOut(*botPosition, *topPosition);
  LayOut(*topPosition, *botPosition);
  originalAngleX = AngleOf(*botPosition);
  originalAngleY = AngleOf(*topPosition);
}

void BranchScript::LayOut(Object& branch, const Object& other) const {
  const Vec3 at = branch.Position();
  const bool isLeft = at.x < other.Position().x;
  const bool placed = at.y <= BottomMargin || at.y >= TopMargin;
  if (placed) branch.SetRotation(TurnZ(isLeft ? 90 : -90));
  // The sides come last and can overrule the top and bottom: a left branch in the left corner ends
  // at 180, not 90. A right branch there keeps its -90.
  const bool atSide = at.x <= LeftMargin ? isLeft || !placed : at.x >= RightMargin && (!isLeft || !placed);
  if (atSide) branch.SetRotation(TurnZ(isLeft ? 180 : 0));
}

void BranchScript::Update() {
  Move(*topPosition, originalAngleY, destinationAngleY);
  Move(*botPosition, originalAngleX, destinationAngleX);
}

void BranchScript::Move(Object& branch, float originalAngle, float& destinationAngle) const {
  // The short way round, or a branch that rests at 0 would never arrive at -1.
  const auto remaining = [&] {
    // An angle read as 359.5 with a goal of -1 leaves -360.5, which wraps to -0.5.
    return std::remainder(originalAngle + destinationAngle - AngleOf(branch), 360.F);
  };
  if (std::abs(remaining()) <= kArrivedWithin) destinationAngle = Whim().Float(-maxAngle, maxAngle);
  // `remaining` is worked out again, so a goal just drawn counts at once; the clamp prevents
  // overshooting in a slow frame.
  branch.localRotation = TurnZ(AngleOf(branch) + remaining() * Clamp01(speed * Time().delta));
}

}  // namespace commonwood
