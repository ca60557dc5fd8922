/*
 * Describes an action by two texts and allows it while the reserve of the player from GetPlayer
 * has a trunk count other than zero.
 */
#pragma once

#include "board/PlayerController.h"
#include "match/MainController.h"
#include "presentation/ActionOption.h"

namespace commonwood {

class trunkOption : public ActionOption {
 public:
  trunkOption()
      : ActionOption(
            "use your trunk token and make the tree bigger,\n then restore your hand till have 6 cards",
            "you have already used your trunk token") {}

 private:
  bool IsPossible() const override { return Hub().playerController->GetPlayer().reserve.trunk != 0; }
};

}  // namespace commonwood
