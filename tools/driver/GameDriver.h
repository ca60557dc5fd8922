#pragma once

#include "driver/Driver.h"

namespace driver {

/// A Driver that starts the whole game in English, from its title picture.
class GameDriver : public Driver {
 public:
  GameDriver() : GameDriver(Options{}) {}
  explicit GameDriver(Options options);

  /// From the start to the main menu, giving the nickname if the game asks for one.
  void ToMainMenu(const std::string& nickname = "Robin");
  /// From the start or the main menu into a match against bots, until its scene is set up.
  void StartSoloMatch(int bots);
};

}  // namespace driver
