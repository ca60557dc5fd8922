#pragma once

#include "Prelude.h"

namespace commonwood {

/// A fan of card backs for trying out layouts: the A key adds a card and the Q key takes one away.
class EnemyHand : public Component {
 public:
  std::vector<Link<Object>> cards;
  Link<Object> pivot;
  Prefab<Object> prefab;
  float distance = 1.5F, maxAngle = 40, maxDistance = 3;

  void AddCard();
  void RemoveCard();
  int GetCardsCount() const { return static_cast<int>(cards.size()); }

  void Update() override;

 private:
  void FitCards();
};

}  // namespace commonwood
