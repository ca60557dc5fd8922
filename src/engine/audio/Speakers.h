#pragma once

#include <optional>
#include <string>

namespace engine {

/// Plays one piece of music and any number of effects, named by their asset paths. Volumes run from 0
/// to 1. This base makes no sound: its music never ends, and its effects never start.
class Speakers {
 public:
  /// An effect that has been started.
  using Voice = int;

  virtual ~Speakers() = default;

  /// False, and logged, when the clip can't be played.
  virtual bool PlayMusic(const std::string& /*clip*/) { return playing = true; }
  virtual void StopMusic() { playing = false; }
  virtual bool IsMusicPlaying() const { return playing; }
  virtual void SetMusicVolume(float /*volume*/) {}

  virtual std::optional<Voice> PlayEffect(const std::string& /*clip*/, float /*volume*/) {
    return std::nullopt;
  }
  virtual bool IsSounding(Voice /*voice*/) const { return false; }

 private:
  bool playing = false;
};

}  // namespace engine
