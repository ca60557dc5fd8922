#pragma once

#include "Prelude.h"

namespace commonwood {

/// The grown tree in its landscape, under the name of the game.
void BuildTitlePicture(Object& parent);

}  // namespace commonwood
