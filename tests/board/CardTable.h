#pragma once

#include <gtest/gtest.h>

#include "board/PlayerController.h"
#include "board/cards/OrderCards.h"
#include "board/cards/river.h"
#include "driver/GameDriver.h"
#include "match/MainController.h"
#include "rules/Game.h"

namespace commonwood {

inline const std::string kBranchDryad = "Card_000", kBranchFaun = "Card_001", kBranchNaiad = "Card_002",
                         kLeafDryad = "Card_004", kLeafFaun = "Card_005", kBudFaun = "Card_009",
                         kJoker = "Card_016", kFlute = "Card_017";

/// A real match against two bots, at the player's first choice, whose cards a test may replace.
class CardTable : public testing::Test {
 protected:
  CardTable() {
    play.StartSoloMatch(2);
    play.WaitFor("PlayOption");
  }

  static Game& Rules() { return *Hub().gameController; }
  static OrderCards& Hand() { return *Rules().hand; }
  static river& River() { return *Rules().river_; }
  static Player& Me() { return Hub().playerController->GetPlayer(); }

  void Hold(const std::vector<std::string>& ids) {
    for (const Link<Card>& card : std::exchange(Hand().cards, {})) card->Self().Destroy();
    Hand().ClearSelecteds();
    Me().hand = ids;
    for (const std::string& id : ids) Hand().AddCard(id);
    play.Run(1);
  }

  void LayRiver(const std::vector<std::string>& ids) {
    for (const Link<RiverTarget>& card : std::exchange(River().cards, {})) card->DestroyItem();
    for (const std::string& id : ids) River().AddCard(id);
    play.Run(1);
  }

  driver::GameDriver play;
};

}  // namespace commonwood
