#pragma once

#include "Prelude.h"
#include "board/Player.h"
#include "engine/render/Picture.h"

namespace commonwood {

/// The seat's avatar on a disc of its colour.
Picture AvatarOf(const Player& seat);

}  // namespace commonwood
