/*
 * Projects the picture's position and a point one unit along its parent's z axis, then turns the
 * picture by the angle between them on the screen.
 */
#include "presentation/Billboard.h"

#include "engine/render/Camera.h"

namespace commonwood {

void Billboard::LateUpdate() {
  const Link<Camera> camera = Camera::Seeing(Self());
  if (!camera) return;
  const Vec3 here = Self().Position();
  const Vec3 ahead = here + Self().Parent()->Rotation() * Vec3(0, 0, 1);
  const Vec3 heading = camera->WorldToScreen(ahead) - camera->WorldToScreen(here);
  // With y negated, a heading of (0, -10) gives 90 degrees.
  Self().SetRotation(TurnZ(glm::degrees(std::atan2(-heading.y, heading.x))));
}

}  // namespace commonwood
