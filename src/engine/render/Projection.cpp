/*
 * Finds the world point under a screen point at a plane's depth, measured along z from the camera
 * that sees the plane; without such a camera, the plane's own position is the answer.
 */
#include "engine/render/Projection.h"

#include "engine/render/Camera.h"
#include "engine/render/Composition.h"

namespace engine {

Vec3 ProjectInto(const Object& plane, Vec2 screenPoint) {
  const Link<Camera> camera = Camera::Seeing(plane);
  if (!camera) return plane.Position();
  return camera->ScreenToWorld(screenPoint, std::abs(plane.Position().z - camera->Self().Position().z));
}

Vec3 ProjectInto(const Object& plane, Object& anchor) { return ProjectInto(plane, ScreenPointOf(anchor)); }

}  // namespace engine
