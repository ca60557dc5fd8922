#pragma once

#include <algorithm>
#include <vector>

#include "Prelude.h"
#include "engine/render/Camera.h"

namespace commonwood {

/// What the hand and the river share: cards in a row, and which of them are selected.
template <class CardType>
class CardRow : public Component {
 public:
  using List = std::vector<Link<CardType>>;

  List cards;
  /// In the order of selection.
  List selecteds;
  /// The centre of the fan, and where new cards appear.
  Link<Object> pivot, origin;
  Prefab<CardType> prefab;
  /// Between neighbours, and the width that all cards share.
  float distance = 1.5F, maxDistance = 3;
  Link<Camera> cardsCamera;

  List& GetCards() { return cards; }
  List& GetSelecteds() { return selecteds; }
  int GetCardsCount() const { return static_cast<int>(cards.size()); }
  int GetSelectedCount() const { return static_cast<int>(selecteds.size()); }
  void ClearSelecteds() { selecteds.clear(); }

  /// Takes the selected cards out of the row. Their objects and the selection are left to the caller.
  void RemoveSelecteds() {
    std::erase_if(cards, [this](const Link<CardType>& card) { return InSelection(card); });
  }

 protected:
  bool InSelection(const Link<CardType>& card) const {
    return std::find(selecteds.begin(), selecteds.end(), card) != selecteds.end();
  }

  void Toggle(CardType& card) {
    if (std::erase(selecteds, &card) == 0) selecteds.emplace_back(card);
  }
};

}  // namespace commonwood
