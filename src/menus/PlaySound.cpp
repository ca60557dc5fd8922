/*
 * Plays the effect `id` through the hub, and does nothing while the hub or its sounds are absent.
 */
#include "menus/PlaySound.h"

#include "match/MainController.h"
#include "menus/AudioController.h"

namespace commonwood {

void PlaySound::Play() const {
  const Link<MainController>& hub = MainController::Instance;
  if (hub && hub->sounds) hub->sounds->PlayEffect(id, true, false);
}

void PlaySound::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace commonwood
