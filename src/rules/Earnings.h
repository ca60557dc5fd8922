#pragma once

#include "rules/CardFace.h"
#include "rules/Room.h"

namespace commonwood {

/// The kinds of the two figures that stand beside the tree.
struct Figures {
  cardSpirit terra = cardSpirit::none;
  cardSpirit aqua = cardSpirit::none;
};

/// What the hand cards of a play bring: pieces, and the figures they wake.
struct Earnings {
  int pieces = 0;
  bool terra = false;
  bool aqua = false;

  bool operator==(const Earnings&) const = default;
};

/// Item cards and jokers earn a piece each and wake the figure they show; any two others earn one piece
/// and wake nobody; a flute earns nothing and wakes both.
Earnings Earn(const CardFaces& played, cardItem item, Figures figures);

/// How much of what a play earned can be placed.
struct Allowance {
  int toPlace = 0;
  bool numError = false;     ///< Some of the pieces are lost.
  bool spiritError = false;  ///< The dryad has no room for her extra piece.

  bool operator==(const Allowance&) const = default;
};

Allowance Allow(int earned, cardItem item, const Room& room, bool dryadWoken);

}  // namespace commonwood
