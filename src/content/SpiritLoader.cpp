/*
 * Hands a spirit's id and Nombre to its SpiritAction, which must not be null, after deactivating
 * the finish button.
 */
#include "content/SpiritLoader.h"

#include "board/spirits/SpiritAction.h"
#include "match/MainController.h"
#include "presentation/InGameGuiController.h"

namespace commonwood {

void SpiritData::DoAction() const {
  Hub().GamegUIController->ActivateFinishButton(false);
  action->DoAction(id, Nombre);
}

bool SpiritData::CanActivate() const { return action->CanActivate(); }

}  // namespace commonwood
