#pragma once

#include "board/cards/CardGraphic.h"

namespace commonwood {

/// The picture of a card in the hand.
class CardGR : public CardGraphic {
 public:
  /// The whole face, and the rim around it.
  Link<SpriteRenderer> Card, Frame2;

  void Init(const std::string& id, Object& card);
  void UpdateFrame() override;
  void UpdateOrderInLayer(int position);

  void LateUpdate() override { Stack(); }

 private:
  void Stack() const;

  int place = 0;
};

}  // namespace commonwood
