#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "board/Vocabulary.h"

namespace commonwood {

/// What the rules need to know of a card, wherever it lies.
struct CardFace {
  std::string id;
  cardItem item = cardItem::joker;
  cardSpirit spirit = cardSpirit::none;
  TipoPieza kind = TipoPieza::trunk;  ///< The piece its item places. No slot takes a joker's or a flute's.

  bool IsJoker() const { return item == cardItem::joker; }
  bool IsFlute() const { return item == cardItem::flute; }
  /// Earns a piece by itself in a play of that item.
  bool CountsFor(cardItem chosen) const { return item == chosen || IsJoker(); }
};

using CardFaces = std::vector<CardFace>;

template <class Test>
int CountCards(const CardFaces& cards, Test test) {
  return static_cast<int>(std::ranges::count_if(cards, test));
}

/// The items that place a piece.
constexpr cardItem kPlaceableItems[] = {cardItem::branch, cardItem::leaf, cardItem::bud, cardItem::flower};

constexpr TipoPieza ItemToPiece(cardItem item) {
  switch (item) {
    case cardItem::bud: return TipoPieza::bud;
    case cardItem::flower: return TipoPieza::flower;
    case cardItem::leaf: return TipoPieza::leaf;
    default: return TipoPieza::branch;
  }
}

constexpr cardItem PieceToItem(TipoPieza kind) {
  switch (kind) {
    case TipoPieza::leaf: return cardItem::leaf;
    case TipoPieza::bud: return cardItem::bud;
    case TipoPieza::flower: return cardItem::flower;
    default: return IsTrunk(kind) ? cardItem::joker : cardItem::branch;
  }
}

}  // namespace commonwood
