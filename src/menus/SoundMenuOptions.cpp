#include "menus/SoundMenuOptions.h"

#include "match/MainController.h"
#include "match/SaveController.h"

namespace commonwood {

void SoundMenuOptions::OnEnable() {
  const MainController& hub = Hub();
  float volume = 1;
  hub.saveController->Load("soundFx", volume, 1.F);
  sounds->value = Clamp01(volume) * sounds->maxValue;
  Update();
  if (!hub.withFriends && !hub.inMultiplayer) Time().timeScale = 0;
}

}  // namespace commonwood
