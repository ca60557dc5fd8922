/*
 * Plays music and effects through SDL2_mixer, opening the device on the first PlayMusic or
 * PlayEffect. `tried` records the attempt and `mixer` exists only if it succeeded, so a failure is
 * neither repeated nor logged again. Without a mixer, the music calls fall back on the base class,
 * which still keeps track of whether music is playing.
 */
#include "engine/audio/SdlSpeakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <utility>

#include "engine/core/Math.h"
#include "platform/Assets.h"
#include "platform/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100, kBufferSamples = 1024;
/// A clip started again sooner than this would only sound louder.
constexpr Uint64 kEchoMilliseconds = 70;

int ToMixer(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

/// ALSA tells the terminal of every device that it fails to find.
class QuietTerminal {
 public:
  QuietTerminal() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;
  ~QuietTerminal() {
    dup2(terminal, STDERR_FILENO);
    close(terminal);
  }

 private:
  // Initialised before the constructor's body redirects stderr, so this copy still leads to the
  // real one and the destructor can put it back.
  int terminal = dup(STDERR_FILENO);
};

}  // namespace

struct SdlSpeakers::Mixer {
  struct Effect {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, &Mix_FreeChunk};
    Uint64 restsUntil = 0;
  };

  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, &Mix_FreeMusic};
  std::map<std::string, Effect> effects;
};

SdlSpeakers::SdlSpeakers() = default;

SdlSpeakers::~SdlSpeakers() {
  if (mixer) {
    // Frees the music and chunks first, while the device they belong to is still open.
    mixer.reset();
    Mix_CloseAudio();
    Mix_Quit();
  }
  // Goes by `tried`, not `mixer`: the subsystem may have started although the mixer then failed to
  // open.
  if (tried) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSpeakers::Open() {
  if (std::exchange(tried, true)) return mixer != nullptr;
  const QuietTerminal quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    platform::LogWarning("The game runs silent: {}", SDL_GetError());
    return false;
  }
  mixer = std::make_unique<Mixer>();
  // A volume set before the device was open was only remembered, and takes effect here.
  SetMusicVolume(musicVolume);
  return true;
}

bool SdlSpeakers::PlayMusic(const std::string& clip) {
  if (!Open()) return Speakers::PlayMusic(clip);
  // The new piece is loaded before `reset` frees the old one, which also stops it.
  mixer->music.reset(Mix_LoadMUS((platform::AssetFolder() / clip).c_str()));
  if (mixer->music && Mix_PlayMusic(mixer->music.get(), 0) == 0) return true;
  platform::LogError("Could not play {}: {}", clip, SDL_GetError());
  return false;
}

void SdlSpeakers::StopMusic() {
  Speakers::StopMusic();
  if (mixer) Mix_HaltMusic();
}

bool SdlSpeakers::IsMusicPlaying() const {
  return mixer ? Mix_PlayingMusic() != 0 : Speakers::IsMusicPlaying();
}

void SdlSpeakers::SetMusicVolume(float volume) {
  musicVolume = volume;
  if (mixer) Mix_VolumeMusic(ToMixer(volume));
}

std::optional<Speakers::Voice> SdlSpeakers::PlayEffect(const std::string& clip, float volume) {
  if (!Open()) return std::nullopt;
  const auto [entry, isNew] = mixer->effects.try_emplace(clip);
  Mixer::Effect& effect = entry->second;
  // A clip that fails to load keeps its empty entry, so it is logged once and not read from disk
  // again.
  if (isNew) {
    effect.chunk.reset(Mix_LoadWAV((platform::AssetFolder() / clip).c_str()));
    if (!effect.chunk) platform::LogError("Could not play {}: {}", clip, SDL_GetError());
  }
  if (!effect.chunk || SDL_GetTicks64() < effect.restsUntil) return std::nullopt;

  // A clip started at 1000 ms is refused at 1050 and plays again from 1070.
  effect.restsUntil = SDL_GetTicks64() + kEchoMilliseconds;
  // The volume belongs to the chunk, so it also changes any earlier start of this clip that is
  // still sounding.
  Mix_VolumeChunk(effect.chunk.get(), ToMixer(volume));
  const int channel = Mix_PlayChannel(-1, effect.chunk.get(), 0);
  return channel < 0 ? std::nullopt : std::optional(channel);
}

bool SdlSpeakers::IsSounding(Voice voice) const { return mixer && Mix_Playing(voice) != 0; }

}  // namespace engine
