#pragma once

#include "rules/AtTheTable.h"

namespace commonwood {

inline const std::string kBranchDryad = "Card_000", kBranchFaun = "Card_001", kBranchNaiad = "Card_002",
                         kLeafDryad = "Card_004", kLeafFaun = "Card_005", kBudFaun = "Card_009",
                         kJoker = "Card_016", kFlute = "Card_017";

/// The table with two bots, for tests that name their cards by id.
class CardTable : public AtTheTable {
 protected:
  CardTable() : AtTheTable(2) {}

  static OrderCards& Hand() { return *Rules().hand; }
  static river& River() { return *Rules().river_; }

  void Hold(const CardIds& ids) {
    PutInHand(ids);
    app.Run(1);
  }

  void LayRiver(const CardIds& ids) {
    PutInRiver(ids);
    app.Run(1);
  }
};

}  // namespace commonwood
