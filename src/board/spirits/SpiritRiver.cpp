#include "board/spirits/SpiritRiver.h"

#include "match/MainController.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"

namespace commonwood {

void SpiritRiver::Open() {
  Hub().GamegUIController->SetSpiritFase();
  Hub().gameController->DrawCardAction(1);
}

// The interface hides the panel once the card has been drawn.
void SpiritRiver::OnDisable() {
  if (!Self().IsDying()) Cast();
}

void SpiritRiver::Give() {
  Game& game = *Hub().gameController;
  game.LoadCards();
  game.UpdateWithLastRiver();
  game.NextAqua();
}

}  // namespace commonwood
