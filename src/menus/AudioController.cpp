/*
 * Plays the playlist in an endless routine and keeps track of the effects that sound over it. The
 * music's volume is a product of setting, maximum, fade and lowering. The routine moves the fade,
 * PlayEffect sets the flags, and Update glides the lowering and hands the product to the speakers
 * each frame.
 */
#include "menus/AudioController.h"

#include "content/Region.h"
#include "engine/animation/Curve.h"
#include "match/MainController.h"
#include "menus/SoundSettings.h"

namespace commonwood {
namespace {

constexpr float kLoweredShare = 0.25F, kLowerRate = 12, kRecoverRate = 2.5F;
constexpr float kFadedShare = 0.1F, kFadeInRate = 0.75F;
/// After a piece that can't be played.
constexpr float kRetrySeconds = 10;

}  // namespace

void AudioController::PlayBackGroundSound() {
  // Otherwise the old playlist routine would run on beside the new one.
  StopAllRoutines();
  source->StopMusic();
  StartRoutine(ChangeBackGroundMusic());
}

Routine AudioController::ChangeBackGroundMusic() {
  const std::vector<std::string> playlist = Hub().loaders->soundLoader.GetBGs();
  for (std::size_t position = 0; !playlist.empty(); position = (position + 1) % playlist.size()) {
    // An exclusive effect stops the music too, and without the second condition that would count
    // as the end of the piece.
    co_await Until([this] { return !source->IsMusicPlaying() && !silenced; });
    clip = playlist[position];
    fade = kFadedShare;
    // Set before the start, so that the piece doesn't begin at the volume of the last one.
    source->SetMusicVolume(GetVolume());
    const bool playing = source->PlayMusic(clip);
    if (!playing) co_await Seconds(kRetrySeconds);
    co_await FadeIn();
  }
}

Routine AudioController::FadeIn() {
  // Each step covers a share of what is left, so 1 would never quite be reached. Frames of 0.02 s
  // go from 0.1 to 0.1135 first.
  while (fade < 0.9F) {
    fade = Lerp(fade, 1.F, kFadeInRate * Time().unscaledDelta);
    co_await NextFrame();
  }
  fade = 1;
}

void AudioController::PlayEffect(int id, bool volume, bool exclusive) {
  const float loudness = StoredVolume(kEffectsVolume) * maxVolume;
  const std::string effect = Hub().loaders->soundLoader.GetFX(id);
  // An effect that won't be heard returns before the flags and leaves the music alone.
  if (loudness <= 0 || effect.empty()) return;
  const std::optional<Speakers::Voice> voice = source->PlayEffect(effect, loudness);
  if (!voice) return;

  effects.push_back(*voice);
  if (exclusive) {
    silenced = true;
    source->StopMusic();
  } else if (volume) {
    lowered = true;
  }
}

float AudioController::GetVolume() const { return StoredVolume(kMusicVolume) * maxVolume * fade * lowering; }

void AudioController::Update() {
  std::erase_if(effects, [this](Speakers::Voice voice) { return !source->IsSounding(voice); });
  // The music comes back only after the last effect has ended, even if that one didn't ask for
  // quiet.
  if (effects.empty()) {
    lowered = false;
    if (std::exchange(silenced, false) && !clip.empty()) source->PlayMusic(clip);
  }
  lowering = Lerp(lowering, lowered ? kLoweredShare : 1,
                  Approach(lowered ? kLowerRate : kRecoverRate, Time().unscaledDelta));
  source->SetMusicVolume(GetVolume());
}

}  // namespace commonwood
