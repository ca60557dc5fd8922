/*
 * Mirrors the pointer's entering and leaving in InputController's `tree` flag, if the hub has an
 * input controller.
 */
#include "presentation/OnTree.h"

#include "match/MainController.h"
#include "presentation/InputController.h"

namespace commonwood {

void OnTree::OnEnter() {
  if (Hub().inputController) Hub().inputController->tree = true;
}

void OnTree::OnExit() {
  if (Hub().inputController) Hub().inputController->tree = false;
}

}  // namespace commonwood
