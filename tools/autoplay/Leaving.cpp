#include "autoplay/Leaving.h"

#include "driver/GameDriver.h"
#include "match/MainController.h"
#include "online/SocketsController.h"

namespace autoplay {

using namespace commonwood;

Way LeaveMatch(driver::GameDriver& game, Way way, float patience) {
  if (way == Way::Window) {
    game.CloseWindow();
    return way;
  }
  if (!Server().connected()) {
    game.Click("DisconnectedButton", patience);
    return Way::MainMenu;
  }
  game.Click("MenuButton", patience);
  game.Click(way == Way::PauseMenu ? "QuitButton" : "LeaveButton", patience);
  return way;
}

bool HasLeft(Way way) {
  return way == Way::MainMenu ? App().CurrentScene() == kMenuScene && bool(Hub().gUIController)
                              : App().IsQuitting();
}

}  // namespace autoplay
