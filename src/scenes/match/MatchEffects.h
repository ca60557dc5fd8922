#pragma once

#include "Prelude.h"

namespace commonwood {

class EnemyGuiController;
class FXController;
class Piece;
class RiverTarget;

/// The effects that the rules wait on.
FXController& BuildEffects(Object& parent);
/// What a seat's panel plays when the seat draws or grows.
void AddPanelEffects(Object& parent, EnemyGuiController& panel);
/// For a piece's template: how it appears when another seat has placed it.
void AddRevealEffects(Piece& piece);
/// For the river card's template: how it leaves for another seat's hand.
void AddVanishEffect(RiverTarget& card);

}  // namespace commonwood
