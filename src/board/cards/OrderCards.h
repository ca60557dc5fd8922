#pragma once

#include "board/cards/Card.h"
#include "board/cards/CardRow.h"

namespace commonwood {

/// The local player's hand: a fan of cards, the first one leftmost.
/// `maxDistance` is the most that the first card and the last may lie apart, whatever their number.
class OrderCards : public CardRow<Card> {
 public:
  float maxAngle = 40;

  /// The card flies in from `start`, or from `origin` when that is zero.
  void AddCard(const std::string& id, Vec3 start = Vec3(0));
  void FitCards();

  void SetSelected(Card& card) { Toggle(card); }
  /// The first selected item that isn't a joker; else a joker.
  cardItem GetSelectedItem() const;

  void SetInteractuables(bool v, bool final);
  /// Jokers, and the cards that place one of `kinds`.
  void EnablePlayItems(const std::vector<TipoPieza>& kinds);
  /// Only jokers and the cards of the item selected so far.
  void EnablePlayItemsSelecteds();
  /// No card takes a click; the selected ones keep their frame.
  void DisableItems();
  /// Flutes, and the cards that could join a play of `target` in pairs. True when there are any.
  bool EnableSpiritCards(cardItem target);
  /// Only the cards that complete a pair of `spirit`.
  void EnableSpiritCards(cardSpirit spirit, cardItem target);
  void EnableCards(const std::vector<std::string>& ids);

 private:
  bool EnableFlutes();
};

}  // namespace commonwood
