#pragma once

#include "driver/Autoplayer.h"

namespace driver {

/// Hands the local seat's turns to the game's own bot.
class BotPlayer : public Autoplayer {
 public:
  explicit BotPlayer(Driver& driver) : driver(driver) {}

  void Act() override;

 private:
  Driver& driver;
};

}  // namespace driver
