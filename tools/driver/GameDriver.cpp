/*
 * Starts the game on the engine that the base constructor has made, then runs one frame.
 */
#include "driver/GameDriver.h"

#include "scenes/Application.h"

namespace driver {

GameDriver::GameDriver(Options chosen) : Driver(std::move(chosen)) {
  App().settings.Set("Language", App().settings.Get("Language", "English"));
  commonwood::StartCommonwood(App(), {options.dataFolder, options.seed, options.serverUrl});
  Step();
}

}  // namespace driver
