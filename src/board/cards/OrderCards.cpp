/*
 * Lays out the local hand and decides which of its cards may be clicked. Cards report their clicks
 * through the callback given in AddCard, and the Enable methods then open or close cards for the
 * next choice. Several of them touch only the cards that match and leave the rest as they were, so
 * their result depends on what was set before.
 */
#include "board/cards/OrderCards.h"

#include <map>

#include "board/cards/FanLayout.h"

namespace commonwood {
namespace {

constexpr float kWidestGap = 2;
constexpr int kLargestFlatHand = 3;

bool IsFlute(const Link<Card>& card) { return card->GetItem() == cardItem::flute; }

}  // namespace

void OrderCards::AddCard(const std::string& id, Vec3 start) {
  Card& card = Instantiate(prefab, Self());
  card.Init([this](Card& toggled) { SetSelected(toggled); }, pivot->Position(), *cardsCamera,
            start == Vec3(0) ? origin->Position() : start, id);
  cards.emplace_back(card);
  FitCards();
}

void OrderCards::FitCards() {
  const int count = GetCardsCount();
  // Counts gaps, not cards: with maxDistance 3, five cards lie 0.75 apart. An empty hand or a
  // single card gets the widest gap.
  distance = CardSpacing(count - 1, maxDistance, kWidestGap);
  for (int i = 0; const Link<Card>& card : cards) {
    // The hand moves when the window changes shape.
    card->pivot = pivot->Position();
    card->TranslateTo(count > kLargestFlatHand ? FanAngle(i, count, maxAngle) : 0);
    card->MoveTo(FanOffset(i, count, distance), i);
    card->UpdateOrderInLayer(i++);
  }
}

cardItem OrderCards::GetSelectedItem() const {
  // Jokers take on the item of the first other card selected; a selection of jokers alone, or an
  // empty one, yields joker.
  for (const Link<Card>& card : selecteds) {
    if (card->GetItem() != cardItem::joker) return card->GetItem();
  }
  return cardItem::joker;
}

void OrderCards::SetInteractuables(bool v, bool final) {
  for (const Link<Card>& card : cards) card->SetInteractuable(v, final);
}

void OrderCards::EnablePlayItems(const std::vector<TipoPieza>& kinds) {
  for (const Link<Card>& card : cards) {
    if (card->GetItem() == cardItem::joker || std::ranges::count(kinds, card->GetRequired()) > 0) {
      card->SetInteractuable(card->IsItem());
    }
  }
}

void OrderCards::EnablePlayItemsSelecteds() {
  // Needs at least one selected card, as at() throws on an empty list. After a joker the latest
  // card decides: joker then leaf opens leaves.
  const cardItem first = selecteds.at(0)->GetItem();
  const cardItem item = first == cardItem::joker ? selecteds.back()->GetItem() : first;
  for (const Link<Card>& card : cards) card->SetInteractuable(card->IsItem(item));
}

void OrderCards::DisableItems() {
  for (const Link<Card>& card : cards) {
    if (card->isSelected) {
      // Written directly, so a selected card keeps its frame while it stops taking clicks.
      card->interactuable = false;
    } else {
      card->SetInteractuable(false);
    }
  }
}

bool OrderCards::EnableFlutes() {
  for (const Link<Card>& card : cards) {
    if (IsFlute(card)) card->SetInteractuable(true);
  }
  return std::ranges::any_of(cards, IsFlute);
}

bool OrderCards::EnableSpiritCards(cardItem target) {
  if (target == cardItem::flute) return EnableFlutes();

  std::map<cardSpirit, int> tally;
  for (const Link<Card>& card : cards) {
    // Counts the spirits of cards that could still be paid: unselected and not bearing the target
    // item. Two dryades and one fauno open only the dryades.
    if (!card->isSelected && card->GetItem() != target) ++tally[card->GetSpirit()];
  }

  bool pairs = false;
  for (const Link<Card>& card : cards) {
    if (card->isSelected || !tally.contains(card->GetSpirit())) continue;
    card->SetInteractuable(tally[card->GetSpirit()] >= 2 && card->NotIsItem(target));
    pairs = pairs || card->interactuable;
  }
  // Must follow the loop, which may have closed a flute for want of a matching spirit. Once a
  // flute is selected the others are not reopened.
  const bool flute = std::ranges::any_of(selecteds, IsFlute) || EnableFlutes();
  return pairs || flute;
}

void OrderCards::EnableSpiritCards(cardSpirit spirit, cardItem target) {
  for (const Link<Card>& card : cards) {
    // Cards already chosen, or framed as the item being played, keep their state.
    if (card->isSelected || card->GetState() == CardState::Item) continue;
    card->SetInteractuable(card->NotIsItem(target) && card->GetSpirit() == spirit);
  }
}

void OrderCards::EnableCards(const std::vector<std::string>& ids) {
  for (const Link<Card>& card : cards) {
    if (std::ranges::count(ids, card->id) > 0) card->SetInteractuable(true);
  }
}

}  // namespace commonwood
