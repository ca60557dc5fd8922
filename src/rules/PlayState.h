#pragma once

#include <optional>
#include <string>

#include "rules/CardFace.h"

namespace commonwood {

/// What the table has to do after a card has joined or left the selection.
struct SelectionStep {
  std::optional<bool> confirmable = {};  ///< Shows or hides the to-place button; unset leaves it as it is.
  bool askItem = false;                  ///< The cards leave the item open: the player must name it.
  std::optional<cardItem> preview = {};  ///< The likely item, while the play could still become a pair.
  std::string log = {};
};

/// A play as the player builds it, card by card.
struct PlayState {
  cardItem item = cardItem::joker;     ///< `joker` until an item is chosen.
  cardSpirit pair = cardSpirit::none;  ///< The spirit of the pair that waits for its second card.
  std::optional<CardFace> prev;        ///< That pair's first card.
  bool flute = false;

  bool ItemChosen() const { return item != cardItem::joker; }
  bool PairOpen() const { return pair != cardSpirit::none && prev; }

  /// `hasPartner`: the hand holds a card to pair it with. `placeable`: its kind has a free slot.
  SelectionStep Select(const CardFace& card, bool hasPartner, bool placeable);
  /// `rest` is what stays selected.
  SelectionStep Deselect(const CardFace& card, const CardFaces& rest);

 private:
  SelectionStep SelectJoker();
  SelectionStep SelectWithItem(const CardFace& card);
  SelectionStep SelectFirst(const CardFace& card, bool hasPartner, bool placeable);
  SelectionStep SelectSecond(const CardFace& card);
  void OpenPair(const CardFace& card);
  void ClosePair();
};

}  // namespace commonwood
