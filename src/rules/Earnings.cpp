/*
 * Reckons what played cards earn, then how much of it the tree and reserve can take.
 */
#include "rules/Earnings.h"

namespace commonwood {

Earnings Earn(const CardFaces& played, cardItem item, Figures figures) {
  Earnings earnings;
  int pairCards = 0;
  for (const CardFace& card : played) {
    if (card.IsFlute()) {
      earnings.terra = earnings.aqua = true;
    } else if (card.CountsFor(item)) {
      ++earnings.pieces;
      earnings.terra |= card.spirit == figures.terra;
      earnings.aqua |= card.spirit == figures.aqua;
    } else {
      ++pairCards;
    }
  }
  // An odd card is lost: three make one piece.
  earnings.pieces += pairCards / 2;
  return earnings;
}

Allowance Allow(int earned, cardItem item, const Room& room, bool dryadWoken) {
  // Other pieces are placed even from an empty reserve; flowers and fruits are not.
  const int limit = item == cardItem::flower ? std::min(room.flower, room.blossoms) : room.Spots(item);
  // Earning 3 with a limit of 2 places 2 and sets numError; earning exactly 2 sets only
  // spiritError, if the dryad is woken.
  return {.toPlace = std::min(earned, limit),
          .numError = earned > limit,
          .spiritError = dryadWoken && earned >= limit};
}

}  // namespace commonwood
