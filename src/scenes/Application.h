#pragma once

#include "Prelude.h"
#include "scenes/GameOptions.h"

namespace commonwood {

/// Gives the engine the game's scenes, and starts on the first with the next frame. Throws
/// platform::AssetError when content is missing.
void StartCommonwood(Engine& engine, const GameOptions& options);

}  // namespace commonwood
