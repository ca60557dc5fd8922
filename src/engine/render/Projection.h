#pragma once

#include "engine/core/Object.h"

namespace engine {

/// The world point under a screen point that is as far from the camera as `plane` is.
Vec3 ProjectInto(const Object& plane, Vec2 screenPoint);
/// The same for the point at which `anchor` is seen, be that in the world or in the interface.
Vec3 ProjectInto(const Object& plane, Object& anchor);

}  // namespace engine
