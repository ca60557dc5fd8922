/*
 * Fades and ends the segment in Update, then shapes its arc in LateUpdate from its distances to
 * the arrow's start and head.
 */
#include "presentation/FollowArrow.h"

#include "engine/render/SpriteRenderer.h"

namespace commonwood {

namespace {

constexpr float kOpacity = 150.F / 256;
constexpr float kSteepestPitch = 20;

}  // namespace

void FollowArrow::Init(Object& head, float flowSpeed, float fadeLength, float arcHeight, Object& arrow) {
  target = head;
  speed = flowSpeed;
  fadeDistance = fadeLength;
  height = arcHeight;
  origen = arrow;
}

void FollowArrow::Init(Object& head, float flowSpeed, float fadeLength, float arcHeight, Object& arrow,
                       Vec3 position) {
  Init(head, flowSpeed, fadeLength, arcHeight, arrow);
  Self().SetPosition(position);
}

void FollowArrow::Update() {
  if (!target) return;
  // Both distances are measured from the start, so the segment ends once it is farther out than
  // the head.
  if (DistanceTo(*origen) > glm::distance(target->Position(), origen->Position())) Self().Destroy();
  if (mesh) mesh->color.a = Clamp01(curve(DistanceTo(*target) / fadeDistance) * kOpacity);
}

void FollowArrow::LateUpdate() {
  // Takes off the last frame's lift and tilt first, since they would otherwise count in the
  // distances below.
  Self().localPosition = {0, 0, Self().localPosition.z};
  Self().localRotation = TurnZ(0);
  if (!target || height <= 0) return;

  const float half = glm::distance(origen->Position(), target->Position()) / 2;
  if (half == 0) return;
  const auto pastMiddle = [&] { return DistanceTo(*origen) > half; };
  // Measured anew at each call, so the pitch is worked out from the lifted position. With a linear
  // curve, a half of 5 and a distance of 2 give 0.4, which lifts by 1.2 at a height of 3.
  const auto arc = [&] { return curve(DistanceTo(pastMiddle() ? *target : *origen) / half); };
  Self().localPosition.y = arc() * height;
  const float pitch = (arc() - 1) * kSteepestPitch;
  Self().localRotation = FromEuler({pastMiddle() ? -pitch : pitch, 0, 0});
}

float FollowArrow::DistanceTo(const Object& end) const {
  return glm::distance(end.Position(), Self().Position());
}

}  // namespace commonwood
