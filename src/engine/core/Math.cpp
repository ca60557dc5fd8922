#include "engine/core/Math.h"

#include <glm/gtx/euler_angles.hpp>

namespace engine {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::quat_cast(glm::eulerAngleYXZ(angles.y, angles.x, angles.z));
}

Vec3 ToEuler(Quat rotation) {
  Vec3 angles;
  const Mat4 axes = glm::mat4_cast(rotation);
  glm::extractEulerAngleYXZ(axes, angles.y, angles.x, angles.z);
  // Looking straight up or down, the turns about y and z are one and the same: it all goes to y.
  constexpr float kLevelReach = 1e-4F;
  if (std::hypot(axes[2].x, axes[2].z) < kLevelReach)
    angles = {angles.x, std::atan2(-axes[0].z, axes[0].x), 0};
  // The nudge keeps a rounding error just below 0 from reading as 360.
  constexpr float kNudge = 1e-3F;
  return glm::max(glm::mod(glm::degrees(angles) + kNudge, 360.F) - kNudge, 0.F);
}

std::uint32_t Color::ToHex() const {
  const auto byte = [](float channel) {
    return static_cast<std::uint32_t>(std::lround(Clamp01(channel) * 255));
  };
  return byte(r) << 16 | byte(g) << 8 | byte(b);
}

Rect Affine::operator()(const Rect& local) const {
  const Vec2 size = local.Size();
  return Rect::Around((*this)(local.Centre()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

Vec2 Affine::Inverse(Vec2 screenPoint) const {
  return glm::inverse(glm::mat2(xAxis, yAxis)) * (screenPoint - origin);
}

}  // namespace engine
