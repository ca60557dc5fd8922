#include "presentation/OverviewFit.h"

#include "presentation/CameraResolution.h"
#include "presentation/Overview.h"

namespace commonwood {

void OverviewFit::Awake() {
  Self().SetPosition(OverviewPosition());
  Update();
}

void OverviewFit::Update() {
  Self().Get<CameraResolution>()->fixedHorizontalFOV =
      glm::degrees(2 * std::atan(Overview().max.x / kOverviewDistance));
  if (holdsStill) Self().SetPosition(OverviewPosition());
}

}  // namespace commonwood
