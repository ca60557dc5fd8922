#pragma once

#include <vector>

#include "Prelude.h"
#include "engine/audio/Speakers.h"

namespace commonwood {

/// Plays the current world's music, one piece after another, and the effects. The setting "soundMusic"
/// governs the one and "soundFx" the other; fades and lowering scale the setting.
class AudioController : public Component {
 public:
  std::shared_ptr<Speakers> source;
  float maxVolume = 1;

  /// Starts the playlist afresh.
  void PlayBackGroundSound();
  /// With `volume` the music is lowered while the effect sounds; with `exclusive` it stops.
  void PlayEffect(int id, bool volume, bool exclusive);

  void SetMaxVolume(float v) { maxVolume = v; }
  /// The music's volume as it is heard now.
  float GetVolume() const;

  void Update() override;

 private:
  Routine ChangeBackGroundMusic();
  Routine FadeIn();

  std::vector<Speakers::Voice> effects;
  std::string clip;
  float fade = 0;
  /// Glides after `lowered`, since a step in volume would be heard as a click.
  float lowering = 1;
  bool lowered = false;
  bool silenced = false;
};

}  // namespace commonwood
