/*
 * Keeps a list of the enabled cameras and converts between world, screen and viewport coordinates.
 * CurrentLens gathers the view matrix, the screen's centre and the pixels per unit, and the
 * conversions build on it. Screen y runs down while camera y runs up, so they flip its sign.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"

namespace engine {
namespace {

constexpr float kNearest = 0.01F;

std::vector<Camera*>& LiveCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// The distance must not be zero for a perspective lens; callers reject or clamp small depths
// first.
float PixelsPerUnit(const Camera::Lens& lens, float distance) {
  return lens.orthographic ? lens.focalLength : lens.focalLength / distance;
}

}  // namespace

void Camera::OnEnable() { LiveCameras().push_back(this); }
void Camera::OnDisable() { std::erase(LiveCameras(), this); }

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = LiveCameras();
  // Cameras of equal depth stay in the order they were enabled, so the first one here is also the
  // one that Main picks.
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

Link<Camera> Camera::Main() {
  const auto lowest = std::ranges::min_element(LiveCameras(), {}, &Camera::depth);
  return lowest == LiveCameras().end() ? nullptr : *lowest;
}

Link<Camera> Camera::Seeing(const Object& object) {
  for (Camera* camera : All()) {
    if (camera->cullingMask & object.layer) return camera;
  }
  return Main();
}

float Camera::Aspect() const { return ScreenSize().x / ScreenSize().y; }

Camera::Lens Camera::CurrentLens() const {
  const Vec2 centre = ScreenSize() / 2.F;
  // On a screen 720 high, an orthographic size of 5 gives 360 / 5 = 72 pixels to a unit, and a 60
  // degree view gives 360 / 0.577, about 624 at depth 1.
  const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2);
  const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(Self().Rotation())), -Self().Position());
  return {view, centre, centre.y / halfHeight, orthographic};
}

std::optional<Affine> Camera::Lens::Project(const Mat4& world) const {
  const Vec3 origin = view * world[3];
  if (origin.z < kNearest) return std::nullopt;

  const Vec2 scale = Vec2(1, -1) * PixelsPerUnit(*this, origin.z);
  // An axis that leads away from the camera also draws its points towards the centre. This term
  // accounts for that at the origin's depth, so the flat mapping is exact at the origin and
  // approximate around it when the plane is tilted.
  const Vec2 recession = orthographic ? Vec2(0) : Vec2(origin) / origin.z;
  const auto axis = [&](Vec3 direction) { return (Vec2(direction) - recession * direction.z) * scale; };
  return Affine{axis(view * world[0]), axis(view * world[1]), centre + Vec2(origin) * scale};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Lens lens = CurrentLens();
  const Vec3 seen = lens.view * glm::vec4(point, 1);
  // A point behind the camera is projected as if at the nearest depth, but z keeps its true value
  // so that callers can tell.
  return {lens.centre + Vec2(seen.x, -seen.y) * PixelsPerUnit(lens, std::max(seen.z, kNearest)), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 point, float distance) const {
  const Lens lens = CurrentLens();
  const Vec2 aside = (point - lens.centre) / lens.focalLength * (orthographic ? 1 : distance);
  return Self().Position() + Self().Rotation() * Vec3(aside.x, -aside.y, distance);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 onScreen = WorldToScreen(point);
  return {ScreenToViewport(onScreen), onScreen.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // At distance 0 a perspective ray starts at the camera itself, an orthographic one beside it,
  // level with the screen point.
  const Vec3 origin = ScreenToWorld(point, 0);
  return {origin, glm::normalize(ScreenToWorld(point, 100) - origin)};
}

Vec2 ScreenToViewport(Vec2 point) { return {point.x / ScreenSize().x, 1 - point.y / ScreenSize().y}; }

}  // namespace engine
