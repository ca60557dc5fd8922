#pragma once

#include "Prelude.h"

namespace commonwood {

class ArrowScript;

/// The arrow of a dragged card, and the area around the tree on which the card is dropped.
ArrowScript& BuildDragArrow(Object& parent);

}  // namespace commonwood
