/*
 * Turns the fixed horizontal angle into the camera's vertical one: 60 degrees at an aspect of 1.5
 * gives about 42.
 */
#include "presentation/CameraResolution.h"

#include "engine/render/Camera.h"

namespace commonwood {

void CameraResolution::Apply() {
  Camera* camera = Self().Get<Camera>();
  if (!camera) return;
  const float halfWidth = std::tan(glm::radians(fixedHorizontalFOV) / 2);
  camera->fieldOfView = glm::degrees(2 * std::atan(halfWidth / camera->Aspect()));
}

}  // namespace commonwood
