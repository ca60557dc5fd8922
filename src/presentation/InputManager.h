#pragma once

#include "Prelude.h"

namespace commonwood {

/// Does nothing: InputController reads all of a match's input.
class InputManager : public Component {};

}  // namespace commonwood
