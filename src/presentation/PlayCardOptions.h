/*
 * Offers playing cards as an action with two fixed texts, possible whenever the game says that the
 * player controller's player can play.
 */
#pragma once

#include "board/PlayerController.h"
#include "match/MainController.h"
#include "presentation/ActionOption.h"
#include "rules/Game.h"

namespace commonwood {

class PlayCardOptions : public ActionOption {
 public:
  PlayCardOptions()
      : ActionOption("play cards and place pieces on the tree", "you do not have cards to play") {}

 private:
  bool IsPossible() const override {
    return Hub().gameController->CanPlay(Hub().playerController->GetPlayer());
  }
};

}  // namespace commonwood
