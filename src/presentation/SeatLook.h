#pragma once

#include "Prelude.h"
#include "board/Player.h"
#include "engine/render/Picture.h"

namespace commonwood {

inline constexpr const char* kTutorialOpponent = "Rowan";

/// The seat's avatar on a disc of its colour.
Picture AvatarOf(const Player& seat);

/// The name on a seat's panel. The tutorial's seats are named by their ids, which nobody should have to read.
std::string ShownName(const Player& seat);

}  // namespace commonwood
