#pragma once

#include "Prelude.h"

namespace commonwood {

class OrderCards;
class river;

/// The pictures of hand and river cards are objects of their own: this shows and hides them with itself.
class CardController : public Component {
 public:
  Link<OrderCards> hand;
  Link<river> river_;

  void OnEnable() override { ShowGraphics(true); }
  void OnDisable() override;

 private:
  void ShowGraphics(bool shown) const;
};

}  // namespace commonwood
