#pragma once

#include "Prelude.h"
#include "board/PlayerReserve.h"

namespace commonwood {

/// The table that the tutorial lays, and what each of its events is given. The events use it up.
class TutorialData : public Component {
 public:
  struct EventData {
    std::vector<float> times = {};
    /// Tree entries, card ids, spirit entries or figure positions, as the event requires.
    std::vector<std::string> data = {};
    /// Hidden when the player picks one of the pegee's cards during this event.
    std::vector<Link<Object>> objs = {};
  };

  PlayerReserve playerReserve;
  std::vector<std::string> playerHand;
  PlayerReserve enemyReserve;
  std::vector<std::string> enemyHand;
  std::vector<std::string> riverCards;
  /// By event number.
  std::vector<EventData> eventDatas;
};

}  // namespace commonwood
