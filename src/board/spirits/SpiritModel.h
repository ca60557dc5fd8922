#pragma once

#include "Prelude.h"
#include "engine/animation/Animator.h"

namespace commonwood {

/// Parameters of a model's animator. Effects also set the triggers "Appear", "Greet", "Cast" and "Leave".
inline constexpr const char* kSpiritUsable = "Usable";
inline constexpr const char* kSpiritStay = "Stay";

/// A living spirit from the rig file at `rig`, with its feet at the parent's origin.
Animator& AddSpiritModel(Object& parent, const std::string& rig);

}  // namespace commonwood
