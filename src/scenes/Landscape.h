#pragma once

#include "presentation/Overview.h"

namespace engine {
class Camera;
}  // namespace engine

namespace commonwood {

/// A camera that shows the overview in a window of any shape.
Camera& AddOverviewCamera(Object& parent, std::string name, Framing framing = Framing::kInterface);

/// The current world's sky, hills, meadow and weather, and the main camera that looks at them.
Camera& BuildLandscape(Object& parent, Framing framing = Framing::kInterface);

/// The shade on the meadow under a tree whose foot is at the object's origin.
void AddTreeShadow(Object& tree);
/// The tree of the title picture, with its foot at `position`: 17 units wide and 14 high at scale 1.
Object& AddGrownTree(Object& parent, Vec2 position = {0, 0}, float scale = 1);

}  // namespace commonwood
