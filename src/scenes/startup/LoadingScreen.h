#pragma once

#include "Prelude.h"

namespace commonwood {

/// What covers the screen while a match is set up. Starts hidden.
Object& BuildLoadingScreen(Object& parent);

}  // namespace commonwood
