#include "presentation/CloudMove.h"

#include "engine/render/Camera.h"

namespace commonwood {

namespace {

/// Reaches well beyond the right and top edges, so that a cloud is out of sight before it jumps.
constexpr float kViewportLimit = 1.7F;

}  // namespace

void CloudMove::Update() {
  const Link<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 p = camera->WorldToViewport(Self().Position());
  const bool inside = p.x > 0 && p.x < kViewportLimit && p.y > 0 && p.y < kViewportLimit && p.z > 0;
  if (visible && !inside) Self().SetPosition(origen->Position());
  visible = inside;
  Self().localPosition += Self().localRotation * Vec3(speed * Time().delta, 0, 0);
}

}  // namespace commonwood
