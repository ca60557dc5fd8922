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
  // "Connection lost" may come over the pause menu at any frame: then its own button is the way there is.
  const auto lost = [] { return !Server().connected(); };
  for (const char* button : {"MenuButton", way == Way::PauseMenu ? "QuitButton" : "LeaveButton"}) {
    if (!game.RunUntil([&] { return lost() || game.CanClick(button); }, patience) || lost()) {
      game.Click("DisconnectedButton", patience);
      return Way::MainMenu;
    }
    game.Click(button);
  }
  return way;
}

bool HasLeft(Way way) {
  return way == Way::MainMenu ? App().CurrentScene() == kMenuScene && bool(Hub().gUIController)
                              : App().IsQuitting();
}

}  // namespace autoplay
