#pragma once

#include "Prelude.h"

namespace commonwood {

/// The match scene, played by the tutorial's script. A faulty script is logged, and the menu comes back.
void BuildTutorialScene(Object& root);

}  // namespace commonwood
