/*
 * Passes pointer events on to the piece; highlight and click depend on the same test of whether
 * the zoom is on offer.
 */
#include "presentation/ZoomTreeInteraction.h"

#include "board/tree/Piece.h"
#include "engine/input/InputState.h"
#include "match/MainController.h"
#include "presentation/InputController.h"

namespace commonwood {

namespace {

bool OffersTreeZoom() {
  const Link<InputController> input = Hub().inputController;
  return input && input->canTreeZoom && !Time().Paused() && !Input().PointerOverInterface();
}

}  // namespace

void ZoomTreeInteraction::OnPointerEnter() { parent->ZoomHighlightOver(OffersTreeZoom()); }

// Skips the test, so that the highlight clears even if the offer ended under the pointer.
void ZoomTreeInteraction::OnPointerExit() { parent->ZoomHighlightOver(false); }

void ZoomTreeInteraction::OnPointerClick() {
  if (!OffersTreeZoom()) return;
  Log("Dos");
  parent->ZoomClick();
}

}  // namespace commonwood
