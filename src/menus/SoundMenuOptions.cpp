/*
 * Sets the slider from the stored volume, and stops time unless the match is shared with others.
 */
#include "menus/SoundMenuOptions.h"

#include "match/MainController.h"

namespace commonwood {

void SoundMenuOptions::OnEnable() {
  const MainController& hub = Hub();
  sounds->value = StoredVolume(kEffectsVolume) * sounds->maxValue;
  Update();
  if (!hub.withFriends && !hub.inMultiplayer) Time().timeScale = 0;
}

}  // namespace commonwood
