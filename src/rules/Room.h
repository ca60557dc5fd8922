#pragma once

#include <algorithm>
#include <vector>

#include "rules/CardFace.h"

namespace commonwood {

/// What the tree offers one seat at this moment.
struct Room {
  int branch = 0;  ///< Free spots, kind by kind.
  int leaf = 0;
  int bud = 0;
  int flower = 0;
  int blossoms = 0;              ///< Flowers and fruits left in the seat's reserve.
  std::vector<TipoPieza> kinds;  ///< The kinds that can still be placed somewhere.

  int Spots(cardItem item) const {
    switch (ItemToPiece(item)) {
      case TipoPieza::leaf: return leaf;
      case TipoPieza::bud: return bud;
      case TipoPieza::flower: return flower;
      default: return branch;
    }
  }

  /// A piece of that item could be placed now.
  bool Takes(cardItem item) const { return Spots(item) > 0 && (item != cardItem::flower || blossoms > 0); }

  bool Offers(TipoPieza kind) const { return std::ranges::find(kinds, kind) != kinds.end(); }
};

}  // namespace commonwood
