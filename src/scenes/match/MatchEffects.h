#pragma once

#include "Prelude.h"

namespace commonwood {

class EnemyGuiController;
class FXController;
class RiverTarget;
struct SpiritFigures;

/// The effects that the rules wait on.
FXController& BuildEffects(Object& parent, const SpiritFigures& figures);
/// What a seat's panel plays when the seat draws or grows.
void AddPanelEffects(Object& parent, EnemyGuiController& panel);
/// For the river card's template: how it leaves for another seat's hand.
void AddVanishEffect(RiverTarget& card);

}  // namespace commonwood
