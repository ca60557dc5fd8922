/*
 * Walks the menus by object name and throws when an expected screen doesn't come up in time.
 */
#include <stdexcept>

#include "driver/GameDriver.h"
#include "match/MainController.h"

namespace driver {

using commonwood::Hub;

void GameDriver::ToMainMenu(const std::string& nickname) {
  if (!RunUntil([this] { return CanClick("NicknameField") || CanClick("Play"); })) {
    throw std::runtime_error("The menu didn't come up");
  }
  // The wait above ends on either screen, so the nickname is typed only if its field is shown.
  if (Sees("NicknameField")) {
    Type(nickname);
    Press(Key::Enter);
  }
  WaitFor("Play");
}

void GameDriver::StartSoloMatch(int bots) {
  ToMainMenu();
  Click("Play");
  Click("Continue");
  Click(fmt::format("Opponents{}", bots));
  Click("Start");
  if (!RunUntil([] { return Hub().ready; })) throw std::runtime_error("The match wasn't set up");
}

}  // namespace driver
