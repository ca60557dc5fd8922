#pragma once

#include "board/cards/OrderCards.h"
#include "board/cards/river.h"

namespace commonwood {

/// The hand at the bottom centre of the window.
OrderCards& BuildHand(Object& parent, Camera& cardCamera);
/// The river in the window's bottom right corner.
river& BuildRiver(Object& parent, Camera& cardCamera);

}  // namespace commonwood
