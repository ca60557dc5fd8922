#pragma once

#include "match/MainController.h"
#include "presentation/SeatBanner.h"

namespace commonwood {

/// Announces the seat whose player has left.
class EnemyLeavePanel : public SeatBanner {
 public:
  void OnEnable() override {
    if (const PlayerPtr seat = std::exchange(Hub().leaveplayer, nullptr)) Fill(*seat);
  }
};

}  // namespace commonwood
