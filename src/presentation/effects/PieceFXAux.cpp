/*
 * Starts a piece's effect at the matching item on the last player's panel; a kind that maps to the
 * joker is left alone.
 */
#include "presentation/effects/PieceFXAux.h"

#include "board/tree/Piece.h"
#include "engine/animation/ParticleAttractor.h"
#include "match/MainController.h"
#include "presentation/EnemyGuiController.h"
#include "presentation/InGameGuiController.h"
#include "presentation/effects/LocateToPosition.h"
#include "rules/CardFace.h"

namespace commonwood {

void PieceFXAux::OnEnable() {
  const cardItem item = PieceToItem(p->tipo);
  if (item == cardItem::joker) return;
  if (auto* locator = Self().Get<LocateToPosition>()) {
    // Moves at once, as the locator's own OnEnable may already have run with its former target.
    locator->SetTarget(Hub().GamegUIController->GetPlayer(Hub().lastPlayer).GetItemPosition(item), true);
  }
  if (atractor) atractor->target = CenterTarget;
}

}  // namespace commonwood
