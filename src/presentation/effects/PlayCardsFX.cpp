/*
 * Shows the figures and the item that the current play involves, with one sound if either figure
 * appears.
 */
#include "presentation/effects/PlayCardsFX.h"

#include "match/MainController.h"
#include "menus/PlaySound.h"
#include "presentation/InGameGuiController.h"
#include "presentation/effects/LocateToPosition.h"
#include "rules/Game.h"

namespace commonwood {

void PlayCardsFX::OnEnable() {
  const Game& game = *Hub().gameController;
  terra->SetActive(game.IsTerraActive());
  aqua->SetActive(game.IsAquaActive());
  if (spiritSounds && (terra->IsActive() || aqua->IsActive())) spiritSounds->Play();

  const bool hasItem = game.item != cardItem::joker;
  // Only sets the target: the locator moves when the item is activated below, so this must come
  // first.
  if (hasItem) item->Get<LocateToPosition>()->SetTarget(Hub().GamegUIController->GetItemPosition(), false);
  item->SetActive(hasItem);
}

}  // namespace commonwood
