#include "rules/Playability.h"

#include <set>

#include "platform/Log.h"
#include "rules/Earnings.h"

namespace commonwood {

using platform::Log;
using platform::LogError;

int TestEnableCount(const CardFaces& hand, const std::vector<TipoPieza>& kinds) {
  return CountCards(hand, [&](const CardFace& card) {
    if (card.IsFlute() || card.IsJoker()) return true;
    if (std::ranges::find(kinds, card.kind) != kinds.end()) {
      Log("{}", ToString(card.kind));
      Log("hay hueco");
      return true;
    }
    return card.spirit != cardSpirit::none && std::ranges::count(hand, card.spirit, &CardFace::spirit) >= 2;
  });
}

bool Playability::CanPutPair(const CardFace& first, const CardFace& second) const {
  return std::ranges::any_of(kPlaceableItems, [&](cardItem item) {
    return item != first.item && item != second.item && room.Takes(item);
  });
}

bool Playability::CanPair(const CardFace& card) const {
  // Two selected cards of one kind cancel out, and a joker opens every kind.
  std::set<TipoPieza> shown;
  if (std::ranges::none_of(selected, &CardFace::IsJoker)) {
    for (const CardFace& other : selected) {
      if (!other.IsFlute() && shown.erase(other.kind) == 0) shown.insert(other.kind);
    }
  }
  shown.insert(card.kind);
  return std::ranges::any_of(
      kPlaceableItems, [&](cardItem item) { return !shown.contains(ItemToPiece(item)) && room.Takes(item); });
}

bool Playability::HasPair(const CardFace& card) const {
  return std::ranges::any_of(unselected, [&](const CardFace& other) {
    return other.spirit == card.spirit && CanPutPair(other, card) && CanPair(other);
  });
}

// One card more than the spots may be selected: the resolution caps the pieces.
bool Playability::HasRoom() const {
  if (state.item == cardItem::branch || !state.ItemChosen()) return true;
  const int spots = room.Spots(state.item);
  return spots > 0 && spots >= riverCards + Earn(selected, state.item, {}).pieces;
}

bool Playability::HasPartner(const CardFace& card) const {
  const auto itself = std::ranges::find(unselected, card.id, &CardFace::id);
  return card.spirit != cardSpirit::none && std::ranges::any_of(unselected, [&](const CardFace& other) {
           if (&other == std::to_address(itself) || other.spirit != card.spirit || other.item == state.item) {
             return false;
           }
           Log("hay al menos dos espiritus iguales {} {}", ToString(card.item), ToString(card.spirit));
           return CanPutPair(other, card);
         });
}

bool Playability::TestEnable(const CardFace& card) const {
  if (card.IsFlute()) return !state.flute;
  const bool enabled =
      card.IsJoker() ? (!state.prev || !state.ItemChosen()) && HasRoom() : TestEnableItem(card);
  if (enabled) LogError("{} La activamos si quedan huecos {}", card.id, HasRoom());
  return enabled;
}

bool Playability::TestEnableItem(const CardFace& card) const {
  if (state.PairOpen()) {
    Log("espero carta");
    const bool completes = card.spirit == state.pair && CanPutPair(*state.prev, card);
    if (state.ItemChosen()) return card.item != state.item && completes;
    return card.item == state.prev->item || completes || (HasPartner(card) && CanPair(card));
  }
  Log("esperando cartas");
  if (!state.ItemChosen()) return room.Offers(card.kind) || HasPartner(card);
  return (card.item == state.item || HasPartner(card)) && HasRoom();
}

bool Playability::CanDeselect(const CardFace& card) const {
  return !state.PairOpen() || card.IsFlute() || card.spirit == state.pair;
}

int Playability::GetItemsToPlace() const {
  const int items = CountCards(selected, [&](const CardFace& card) { return card.CountsFor(state.item); });
  return riverCards + items + (static_cast<int>(selected.size()) - items) / 2;
}

int Playability::PlaceCount() const { return std::min(GetItemsToPlace(), room.Spots(state.item)); }

}  // namespace commonwood
