#pragma once

#include "scenes/match/Spirits.h"

namespace commonwood {

class InGameGuiController;

/// Gives the interface the four spirits' panels.
void BuildSpiritPanels(Object& parent, InGameGuiController& gui, const SpiritFigures& figures);

}  // namespace commonwood
