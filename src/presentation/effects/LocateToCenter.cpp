/*
 * Centres the object on every update, directly in pixels for an interface element and by
 * projection for one in the world.
 */
#include "presentation/effects/LocateToCenter.h"

#include "engine/render/Projection.h"

namespace commonwood {

Vec3 ScreenCentreFor(const Object& object) { return ProjectInto(object, glm::floor(ScreenSize() / 2.F)); }

void LocateToCenter::Update() {
  if (Self().rect) {
    Self().SetPosition({ScreenSize() / 2.F, 0});
    return;
  }
  Self().SetPosition(ScreenCentreFor(Self()) + Vec3(0, offsetY, 0));
  if (defaultRotation) Self().SetRotation(TurnZ(0));
}

}  // namespace commonwood
