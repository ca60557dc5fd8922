#include "menus/PlaySound.h"

namespace commonwood {

void PlaySound::Play() const {}

void PlaySound::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace commonwood
