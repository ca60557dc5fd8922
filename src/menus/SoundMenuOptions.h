#pragma once

#include "Prelude.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/SoundSettings.h"

namespace commonwood {

/// The volume slider inside a match. A match that nobody else is playing waits while it is open.
class SoundMenuOptions : public Component {
 public:
  Link<Slider> sounds;
  Link<Text> soundText;

  void OnEnable() override;
  void OnDisable() override { Time().timeScale = 1; }
  void Update() override { soundText->text = VolumeText(sounds->value); }
};

}  // namespace commonwood
