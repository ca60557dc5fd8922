/*
 * Takes the number of bots from the position of the toggle that is on: the first means 1, the
 * third 3. The hub learns it before the menu starts the game.
 */
#include "menus/setup/SelectMatch.h"

#include <algorithm>
#include "engine/ui/Toggle.h"
#include "match/MainController.h"
#include "menus/MenuGuiController.h"

namespace commonwood {

void SelectMatch::OnEnable() {
  for (const Link<Toggle>& toggle : toggles) toggle->isOn = toggle == toggles.front();
}

void SelectMatch::StartGame() {
  const auto chosen = std::ranges::find_if(toggles, [](const Link<Toggle>& toggle) { return toggle->isOn; });
  // With no toggle on, one bot is the fallback.
  Hub().SetBots(chosen == toggles.end() ? 1 : static_cast<int>(chosen - toggles.begin()) + 1);
  Menu().StartGame();
}

void SelectMatch::ToMainManu() {
  Menu().ToMainMenu();
  Menu().toWorldSelection(true);
}

}  // namespace commonwood
