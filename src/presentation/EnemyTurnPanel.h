#pragma once

#include "board/PlayerController.h"
#include "match/MainController.h"
#include "presentation/SeatBanner.h"

namespace commonwood {

/// Announces the seat whose turn begins.
class EnemyTurnPanel : public SeatBanner {
 public:
  void OnEnable() override { Fill(Hub().playerController->GetCurrentPlayer()); }
};

}  // namespace commonwood
