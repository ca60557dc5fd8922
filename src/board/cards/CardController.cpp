/*
 * Applies one visibility to the pictures of both rows, passing over cards that have none;
 * disabling leaves them alone while its own object is dying.
 */
#include "board/cards/CardController.h"

#include "board/cards/OrderCards.h"
#include "board/cards/river.h"

namespace commonwood {

void CardController::OnDisable() {
  if (!Self().IsDying()) ShowGraphics(false);
}

void CardController::ShowGraphics(bool shown) const {
  const auto show = [shown](const auto& cards) {
    for (const auto& card : cards) {
      if (card->gr) card->gr->Self().SetActive(shown);
    }
  };
  show(hand->cards);
  show(river_->cards);
}

}  // namespace commonwood
