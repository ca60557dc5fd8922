// The pause menu, the sound settings and the lost connection.
#include "engine/ui/Image.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/SoundSettings.h"
#include "platform/Assets.h"
#include "platform/Files.h"
#include "presentation/InGameGuiController.h"

namespace commonwood {

void InGameGuiController::ShowMenu() {
  // The menu cannot open, and time cannot be stopped, before the hub is ready.
  if (!Hub().ready) return;
  Time().timeScale = 0;
  gameMenu->SetActive(true);
}

void InGameGuiController::Resume() {
  // Undoes the zero that ShowMenu set; without it the game would stay frozen behind the closed
  // menu.
  Time().timeScale = 1;
  gameMenu->SetActive(false);
}

void InGameGuiController::ExitToMainMenu() {
  // The exit runs as a callback of LetGoOfMatch, by which time this component may be gone, hence
  // the Link that is tested before use.
  Hub().LetGoOfMatch([gui = Link(this)] {
    Hub().BackToMainmenu(false);
    // The hub has forgotten the match, which stays on the screen until the menu has loaded.
    if (gui) gui->StopAllRoutines();
  });
}

void InGameGuiController::ExitToDesktop() {
  Hub().LetGoOfMatch([] { App().Quit(); });
}

void InGameGuiController::ShowSending() {
  gameMenu->SetActive(false);
  sendingPanel->SetActive(true);
}

void InGameGuiController::SetSoundFx(bool v) { Hub().saveController->Add(kEffectsVolume, v ? 1.F : 0.F); }

void InGameGuiController::SetSoundMusic(bool v) { Hub().saveController->Add(kMusicVolume, v ? 1.F : 0.F); }

// Brings the 0 to 10 scale down to 0 to 1, so 7 is stored as 0.7.
void InGameGuiController::SetMusic(float v) { StoreVolumes(v / 10); }

void InGameGuiController::ShowDisconnected() { errorPanels[kLostConnection]->SetActive(true); }

// Removes every listener of both events, not just those that Awake added.
void InGameGuiController::CleanAll() {
  Hub().disconnected.RemoveAllListeners();
  Hub().disconnectedButton.RemoveAllListeners();
}

void InGameGuiController::ShowScreenShoot(const std::string& filename) {
  try {
    // A file that cannot be read counts as empty bytes. The panel opens only after the picture is
    // made, so an AssetError is logged and shows nothing.
    screenShootImg->picture = Picture::FromBytes(filename, platform::ReadFile(filename).value_or(""));
    screenShootPanel->SetActive(true);
  } catch (const platform::AssetError& error) {
    LogError("{}", error.what());
  }
}

}  // namespace commonwood
