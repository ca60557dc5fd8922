/*
 * Picks the cards a bot plays and reckons what they earn. ChooseBotPlay settles the item first,
 * since both the item cards and the pairs from SpiritCards depend on it; BotPlay::Earn then adds
 * river and pair cards to what the item cards bring.
 */
#include "rules/BotChoices.h"

#include <functional>
#include <iterator>
#include <numeric>

namespace commonwood {
namespace {

template <class Test>
CardFaces Where(const CardFaces& cards, Test test) {
  CardFaces found;
  std::ranges::copy_if(cards, std::back_inserter(found), test);
  return found;
}

template <class Order>
std::vector<size_t> Ranked(const CardIds& cards, int count, Order order) {
  std::vector<size_t> positions(cards.size());
  std::iota(positions.begin(), positions.end(), 0);
  std::ranges::stable_sort(positions, order, [&](size_t position) { return CardNumber(cards[position]); });
  // A negative count yields nothing, and one beyond the hand yields every position.
  positions.resize(std::clamp(count, 0, static_cast<int>(cards.size())));
  return positions;
}

}  // namespace

Earnings BotPlay::Earn(const CardFaces& river, Figures figures) const {
  Earnings earnings = commonwood::Earn(itemCards, item, figures);
  // The river counts only beside an item card or at least two pair cards. Three pair cards add 3 /
  // 2 = 1 piece.
  if (!itemCards.empty() || pairCards.size() > 1) {
    earnings.pieces += CountCards(river, [&](const CardFace& card) { return card.CountsFor(item); }) +
                       static_cast<int>(pairCards.size()) / 2;
  }
  if (std::ranges::any_of(pairCards, &CardFace::IsFlute)) earnings.terra = earnings.aqua = true;
  return earnings;
}

BotPlay ChooseBotPlay(const CardFaces& hand, const std::vector<TipoPieza>& placeableKinds) {
  BotPlay play;
  const auto first = std::ranges::find_first_of(hand, placeableKinds, {}, &CardFace::kind);
  if (first != hand.end()) play.item = first->item;
  // With no placeable kind at all, even jokers stay in the hand.
  if (!placeableKinds.empty()) {
    play.itemCards = Where(hand, [&](const CardFace& card) { return card.item == play.item; });
  }
  play.pairCards = SpiritCards(hand, play.item);
  if (const auto flute = std::ranges::find_if(hand, &CardFace::IsFlute); flute != hand.end()) {
    play.pairCards.insert(play.pairCards.begin(), *flute);
  }
  return play;
}

CardFaces SpiritCards(const CardFaces& hand, cardItem target) {
  const CardFaces spare = Where(
      hand, [&](const CardFace& card) { return card.item != target && card.spirit != cardSpirit::none; });
  // Counting within `spare` keeps a card of the target item from completing a pair that it will
  // not be part of.
  return Where(spare, [&](const CardFace& card) {
    return std::ranges::count(spare, card.spirit, &CardFace::spirit) >= 2;
  });
}

std::vector<size_t> HighestCards(const CardIds& cards, int count) {
  return Ranked(cards, count, std::greater());
}

std::vector<size_t> LowestCards(const CardIds& cards, int count) { return Ranked(cards, count, std::less()); }

}  // namespace commonwood
