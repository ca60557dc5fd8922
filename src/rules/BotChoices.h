#pragma once

#include <vector>

#include "rules/CardFace.h"
#include "rules/Deck.h"
#include "rules/Earnings.h"

namespace commonwood {

/// The cards a bot puts down in one play.
struct BotPlay {
  cardItem item = cardItem::joker;  ///< Stays `joker` when no card of the hand names one.
  CardFaces itemCards;
  CardFaces pairCards;  ///< The flute, when one is played, comes first.

  /// To a bot the flute is one more pair card, and three cards of a spirit are as good as two.
  Earnings Earn(const CardFaces& river, Figures figures) const;
};

/// Every card of the first item that fits the tree (jokers only when none does), a flute and all pairs.
BotPlay ChooseBotPlay(const CardFaces& hand, const std::vector<TipoPieza>& placeableKinds);

/// The cards not of the target item that share their spirit with another such card.
CardFaces SpiritCards(const CardFaces& hand, cardItem target);

/// Positions of the `count` highest or lowest numbered cards, best first; the earlier wins a tie.
std::vector<size_t> HighestCards(const CardIds& cards, int count);
std::vector<size_t> LowestCards(const CardIds& cards, int count);

}  // namespace commonwood
