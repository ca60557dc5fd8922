#include "rules/Playability.h"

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

bool Excludes(const CardFaces& selected, cardItem item) {
  return std::ranges::none_of(selected, &CardFace::IsJoker) &&
         std::ranges::count(selected, item, &CardFace::item) % 2 == 1;
}

bool Playability::CanPutPair(const CardFace& first, const CardFace& second) const {
  return std::ranges::any_of(kPlaceableItems, [&](cardItem item) {
    return item != first.item && item != second.item && room.Takes(item);
  });
}

bool Playability::CanPair(const CardFace& card) const {
  return std::ranges::any_of(kPlaceableItems, [&](cardItem item) {
    return item != card.item && !Excludes(selected, item) && room.Takes(item);
  });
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
  Log("Parejas");
  const auto itself = std::ranges::find(unselected, card.id, &CardFace::id);
  for (const CardFace& other : unselected) {
    if (&other == std::to_address(itself) || other.spirit != card.spirit || other.item == state.item)
      continue;
    Log("hay al menos dos espiritus iguales {} {}", ToString(card.item), ToString(card.spirit));
    if (CanPutPair(other, card)) return true;
  }
  return false;
}

bool Playability::TestEnable(const CardFace& card) const {
  const auto enable = [&](bool enabled, const char* note) {
    if (enabled) LogError("{}{}{}", card.id, note, HasRoom());
    return enabled;
  };
  if (card.IsFlute()) return !state.flute;
  if (card.IsJoker())
    return enable((!state.prev || !state.ItemChosen()) && HasRoom(), " La activamos si quedan 2 ");
  if (state.PairOpen()) {
    Log("espero carta");
    return enable(JoinsOpenPair(card), " La activamos si quedan 3 ");
  }
  Log("esperando cartas");
  if (!state.ItemChosen())
    return enable(room.Offers(card.kind) || HasPartner(card), " La activamos si quedan 4 ");
  if (card.item != state.item) return enable(HasPartner(card) && HasRoom(), " La activamos si quedan 5 ");
  return enable(HasRoom(), " La activamos si quedan huecos ");
}

bool Playability::JoinsOpenPair(const CardFace& card) const {
  const bool completes = card.spirit == state.pair && CanPutPair(*state.prev, card);
  if (state.ItemChosen()) return card.item != state.item && completes;
  return card.item == state.prev->item || completes || (HasPartner(card) && CanPair(card));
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
