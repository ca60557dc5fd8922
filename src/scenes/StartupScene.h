#pragma once

#include "Prelude.h"
#include "scenes/GameOptions.h"

namespace commonwood {

struct RegionLoader;

/// The first scene: the title picture, and the hub with everything that lives as long as it does.
void BuildStartupScene(Object& root, const GameOptions& options,
                       const std::shared_ptr<RegionLoader>& content);

}  // namespace commonwood
