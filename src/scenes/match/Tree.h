#pragma once

#include "Prelude.h"

namespace commonwood {

class TreeController;

/// The bare trunk of the current region's tree, with its foot at the parent's origin.
TreeController& BuildTree(Object& parent);

}  // namespace commonwood
