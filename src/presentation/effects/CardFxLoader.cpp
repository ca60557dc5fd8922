/*
 * Gives the particles the river card's picture and aims them at the hand on the last player's
 * panel.
 */
#include "presentation/effects/CardFxLoader.h"

#include "board/cards/RiverTarget.h"
#include "content/Region.h"
#include "engine/animation/ParticleAttractor.h"
#include "engine/animation/ParticleSystem.h"
#include "match/MainController.h"
#include "presentation/EnemyGuiController.h"
#include "presentation/InGameGuiController.h"

namespace commonwood {

void CardFxLoader::OnEnable() {
  for (const Link<EnemyGuiController>& panel : Hub().GamegUIController->enemies) {
    // If no panel shows that seat, the attractor keeps the target it had.
    if (panel->Shows(Hub().lastPlayer)) atractor->target = panel->HandPosition;
  }
  particles->picture = Hub().loaders->textureLoader.GetData(river->id);
}

}  // namespace commonwood
