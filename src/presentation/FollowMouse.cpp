/*
 * Places its object at the pointer, with a depth set by the distance from the starting point: 225
 * pixels on a linear curve give -2.685, halfway.
 */
#include "presentation/FollowMouse.h"

#include "engine/input/InputState.h"
#include "engine/render/Projection.h"

namespace commonwood {

namespace {

constexpr float kPixelsToFarZ = 450;

}  // namespace

void FollowMouse::Start() { o = Input().Pointer(); }

void FollowMouse::Update() {
  const Vec2 pointer = Input().Pointer();
  const float depth = curve(Clamp01(glm::distance(o, pointer) / kPixelsToFarZ));
  Self().SetPosition({Vec2(ProjectInto(Self(), pointer)), kNearZ + depth * (kFarZ - kNearZ)});
}

}  // namespace commonwood
