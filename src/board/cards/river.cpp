/*
 * Keeps the river's cards in `cards`, in row order, and the picked ones in `selecteds`. A new card
 * is appended and the row refitted at once, while clicks come back through the callback given to
 * `Init` and end in `Toggle`. Removing a card leaves the others where they are until the next
 * `FitCards`.
 */
#include "board/cards/river.h"

#include "board/cards/FanLayout.h"

namespace commonwood {

void river::AddCard(const std::string& id) {
  RiverTarget& card = Instantiate(prefab, Self());
  card.Init([this](RiverTarget& toggled) { SetSelected(toggled); }, pivot->Position(), *cardsCamera, *origin,
            id);
  cards.emplace_back(card);
  FitCards();
}

void river::FitCards() {
  const int count = GetCardsCount();
  // The spacing only ever shrinks, so the cards don't spread out each time one is taken.
  distance = CardSpacing(count, maxDistance, distance);
  for (int i = 0; const Link<RiverTarget>& card : cards) {
    // The minus sign mirrors the fan's offsets, which puts index 0 at the right end.
    card->MoveTo(-FanOffset(i, count, distance), i);
    ++i;
  }
}

// The card leaves both lists, so the selection can't hold one that is no longer in the row.
void river::RemoveCard(const RiverTarget& card) {
  std::erase(cards, &card);
  std::erase(selecteds, &card);
}

Link<RiverTarget> river::GetCard(const std::string& id) const {
  const auto found =
      std::ranges::find_if(cards, [&](const Link<RiverTarget>& card) { return card->id == id; });
  return found == cards.end() ? nullptr : *found;
}

void river::SetSelected(RiverTarget& card) {
  LogWarning("Me Seleccionan");
  Toggle(card);
}

void river::SelectAll() {
  LogWarning("Seleccionamos todas");
  for (const Link<RiverTarget>& card : cards) {
    // There is no check for duplicates, which is why the selection has to be empty beforehand.
    selecteds.push_back(card);
    card->isSelected = true;
  }
}

void river::SelectItems(cardItem item) {
  for (const Link<RiverTarget>& card : cards) {
    if (!card->IsItem(item)) continue;
    // Framing comes before the membership test, so a card that is already selected gets its frame
    // too, but no second entry. Jokers pass the item test for whatever item is asked.
    card->gr->UpdateState(true, true);
    if (InSelection(card)) continue;
    LogWarning("Seleccionamos por item");
    selecteds.push_back(card);
  }
}

void river::RemoveSelectedsGR() {
  for (const Link<RiverTarget>& card : selecteds) {
    if (card) card->gr->UpdateState(false, false);
  }
  // Comes last, since the loop above needs the list that this empties.
  ClearSelecteds();
}

void river::SetInteractuables(bool v) {
  for (const Link<RiverTarget>& card : cards) card->SetInteractuable(v);
}

void river::LateUpdate() {
  // The pictures hang from the scene root and don't inherit the row's scale, so it is copied to
  // them each frame.
  for (const Link<RiverTarget>& card : cards) card->gr->Self().localScale = Self().WorldScale();
}

}  // namespace commonwood
