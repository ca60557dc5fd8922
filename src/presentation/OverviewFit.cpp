/*
 * Places the camera on waking and refits its horizontal field of view to the window on every
 * update.
 */
#include "presentation/OverviewFit.h"

#include "presentation/CameraResolution.h"
#include "presentation/Overview.h"

namespace commonwood {

void OverviewFit::Awake() {
  Self().SetPosition(OverviewPosition(framing));
  Update();
}

void OverviewFit::Update() {
  // Half the width over the distance is the tangent of half the angle.
  Self().Get<CameraResolution>()->fixedHorizontalFOV =
      glm::degrees(2 * std::atan(Overview(framing).max.x / kOverviewDistance));
  if (holdsStill) Self().SetPosition(OverviewPosition(framing));
}

}  // namespace commonwood
