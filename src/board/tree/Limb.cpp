#include "board/tree/Limb.h"

namespace commonwood {
namespace {

constexpr int kSegments = 6;
// The picture's layout: this share at either end fades into the neighbouring limbs, and a clear margin along
// both edges keeps them smooth.
constexpr float kFade = 30.F / 260, kWoodShare = 40.F / 50;

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

Vec2 AlongLimb(const Pose& pose, float t) {
  const Vec2 tip = pose.tip - pose.base;
  const float pull = glm::length(tip) / 3;
  const Vec2 out = Direction(pose.leaving) * pull, in = tip - Direction(pose.arriving) * pull;
  const float s = 1 - t;
  return 3 * s * s * t * out + 3 * s * t * t * in + t * t * t * tip;
}

std::vector<SpriteRenderer::Rib> BendLimb(const Pose& pose, float baseWidth, float tipWidth) {
  // The lit edge faces up, and towards the trunk, on either side of the tree.
  const float lit = pose.leftOfTrunk ? -1 : 1;
  std::vector<SpriteRenderer::Rib> ribs;
  const auto add = [&](Vec2 centre, Vec2 way, float width, float u) {
    const Vec2 across = Vec2(-way.y, way.x) * (lit * width / kWoodShare / 2);
    ribs.push_back({centre + across, centre - across, u});
  };

  add(-Direction(pose.leaving) * baseWidth * 0.7F, Direction(pose.leaving), baseWidth, 0);
  for (int i = 0; i <= kSegments; ++i) {
    const float t = static_cast<float>(i) / kSegments;
    const Vec2 way = glm::normalize(AlongLimb(pose, t + 0.01F) - AlongLimb(pose, t - 0.01F));
    add(AlongLimb(pose, t), way, Lerp(tipWidth, baseWidth, std::pow(1 - t, 1.5F)), Lerp(kFade, 1 - kFade, t));
  }
  add(pose.tip - pose.base + Direction(pose.arriving) * tipWidth * 0.7F, Direction(pose.arriving), tipWidth,
      1);
  return ribs;
}

float LimbWidth(int branches) {
  return branches == 0 ? 0.2F : std::min(0.2F + 0.11F * std::pow(static_cast<float>(branches), 0.38F), 0.62F);
}

}  // namespace commonwood
