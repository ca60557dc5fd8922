/*
 * Carries a spirit's panel from opening to the gift. Enabling it turns the finish button off and
 * calls `Open`; a subclass then starts the cast, whose completion gives the gift and lets placing
 * go on.
 */
#include "board/spirits/SpiritPanel.h"

#include "match/MainController.h"
#include "presentation/FXLauncher.h"
#include "presentation/InGameGuiController.h"
#include "presentation/InputController.h"
#include "rules/Game.h"

namespace commonwood {

void SpiritPanel::OnEnable() {
  Hub().GamegUIController->ActivateFinishButton(false);
  Open();
}

void SpiritPanel::CloseAndCast() {
  Hub().GamegUIController->StopSpirit();
  Cast();
}

void SpiritPanel::Cast() {
  cast->PlayEffect([this] {
    // The gift comes first because it can change `toGrow`, which `ResumePlacing` reads: at 1 the
    // finish button stays off, at 0 it may return.
    Give();
    ResumePlacing();
    cast->DismissEffect();
    OnResumed();
  });
}

void SpiritPanel::ResumePlacing() const {
  const bool piecesLeft = Hub().gameController->toGrow > 0;
  if (MayFinish()) Hub().GamegUIController->ActivateFinishButton(!piecesLeft);
  InputController& input = *Hub().inputController;
  input.PlaceHolderSelection();
  input.SetZoom(false);
  if (piecesLeft) input.DoZoom(true);
}

}  // namespace commonwood
