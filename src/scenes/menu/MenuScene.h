#pragma once

#include "Prelude.h"

namespace commonwood {

/// The menu, from its title and login.
void BuildMenuScene(Object& root);
/// The menu, opened at the solo set-up.
void BuildSoloSetupScene(Object& root);
/// The menu, opened at the set-up of a match against strangers.
void BuildMatchSetupScene(Object& root);

}  // namespace commonwood
