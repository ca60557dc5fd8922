#pragma once

#include "board/cards/CardGraphic.h"

namespace commonwood {

/// The picture of a card in the river.
class RiverGR : public CardGraphic {
 public:
  Link<Object> blink;

  void Init(const std::string& id, Object& card);
  void SetBlink(bool v) const { blink->SetActive(v); }
  void DisableAll() const { Self().SetActive(false); }
};

}  // namespace commonwood
