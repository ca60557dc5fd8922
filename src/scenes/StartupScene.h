#pragma once

#include "Prelude.h"
#include "scenes/GameOptions.h"

namespace commonwood {

/// The first scene: the title picture, and the hub with everything that lives as long as it does.
void BuildStartupScene(Object& root, const GameOptions& options);

}  // namespace commonwood
