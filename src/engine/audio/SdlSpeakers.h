#pragma once

#include <memory>

#include "engine/audio/Speakers.h"

namespace engine {

/// The sound device, through SDL2_mixer. It is opened for the first sound, so that it doesn't hold up
/// the first picture; where there is none, these speakers are silent ones.
class SdlSpeakers : public Speakers {
 public:
  SdlSpeakers();
  ~SdlSpeakers() override;

  bool PlayMusic(const std::string& clip) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override;
  void SetMusicVolume(float volume) override;
  std::optional<Voice> PlayEffect(const std::string& clip, float volume) override;
  bool IsSounding(Voice voice) const override;

 private:
  struct Mixer;

  bool Open();

  std::unique_ptr<Mixer> mixer;
  bool tried = false;
  float musicVolume = 0;
};

}  // namespace engine
