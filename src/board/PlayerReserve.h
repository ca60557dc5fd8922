#pragma once

#include "board/Vocabulary.h"

namespace commonwood {

/// The pieces a seat still has to place. The field names and their order are part of the match record.
struct PlayerReserve {
  int branches = 10;
  int leafs = 6;
  int buds = 5;
  int fruits = 3;  ///< flowers in the seat's colour
  int flower = 1;  ///< the common flower
  int trunk = 1;
  int commonBranches = 0;  ///< gifts of an opponent's faun

  /// The counter that holds a piece of this kind; only branches and flowers have a common variant.
  constexpr int& Counter(TipoPieza kind, bool common) {
    switch (kind) {
      case TipoPieza::branch: return common ? commonBranches : branches;
      case TipoPieza::leaf: return leafs;
      case TipoPieza::bud: return buds;
      case TipoPieza::flower: return common ? flower : fruits;
      default: return trunk;
    }
  }

  /// Pays for a placed piece. False when the counter is empty: the piece is placed all the same.
  constexpr bool Take(TipoPieza kind, bool common) {
    int& counter = Counter(kind, common);
    if (counter <= 0) return false;
    --counter;
    return true;
  }

  constexpr int Blossoms() const { return fruits + flower; }
  constexpr int Total() const { return branches + leafs + buds + fruits + flower + trunk + commonBranches; }

  bool operator==(const PlayerReserve&) const = default;
};

}  // namespace commonwood
