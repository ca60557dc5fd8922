/*
 * Drives the game's sound controller through two kinds of speakers: a scripted one that merely
 * notes what it is asked to play, and the real SDL mixer, whose output lands in a file that the
 * test can measure. A test hands its speakers to Listen(), which puts them into the controller
 * before the music starts. From then on the controller works as the game is stepped, so the tests
 * change a setting or end a sound, let the game run, and look at the volume or the clips played.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <thread>

#include "content/Region.h"
#include "content/Sounds.h"
#include "driver/GameDriver.h"
#include "engine/audio/SdlSpeakers.h"
#include "engine/render/Composition.h"
#include "engine/ui/Slider.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/AudioController.h"
#include "platform/Files.h"

namespace commonwood {
namespace {

using ::testing::ElementsAre;

/// Speakers whose sounds end when the test says so.
struct Jukebox : Speakers {
  std::vector<std::string> played;
  // Both the count of effects started and the limit below which voices still sound. With voices 0
  // and 1 started it stands at 2; setting it to 1 ends voice 1 and leaves voice 0 sounding.
  int effects = 0;

  bool PlayMusic(const std::string& clip) override {
    played.push_back(clip);
    return Speakers::PlayMusic(clip);
  }
  std::optional<Voice> PlayEffect(const std::string& /*clip*/, float /*volume*/) override {
    // The voice is the old count: the first effect gets 0 while the count becomes 1, so it sounds
    // at once.
    return effects++;
  }
  bool IsSounding(Voice voice) const override { return voice < effects; }
};

class SoundTest : public ::testing::Test {
 protected:
  void Listen(std::shared_ptr<Speakers> speakers) {
    game.ToMainMenu();
    Sounds().source = std::move(speakers);
    Sounds().PlayBackGroundSound();
    game.Run(5);
  }
  static AudioController& Sounds() { return *Hub().sounds; }

  // Declared before the game so that it is destroyed after it: the tape lies in this folder while
  // the mixer may still write.
  driver::TemporaryFolder folder;
  driver::GameDriver game;
};

TEST_F(SoundTest, EachWorldPlaysItsOwnPiecesInTurn) {
  const auto jukebox = std::make_shared<Jukebox>();
  Listen(jukebox);
  const std::vector<std::string> spring = Hub().loaders->soundLoader.GetBGs();
  // The first stop leads to spring[1], the second back round to spring[0].
  for (int i = 0; i < 2; ++i) {
    jukebox->StopMusic();
    game.Run(5);
  }
  Hub().UpdateRegion("Region_001");
  game.Step(2);
  const std::string autumn = Hub().loaders->soundLoader.GetBGs().front();
  EXPECT_NE(autumn, spring[0]);
  EXPECT_THAT(jukebox->played, ElementsAre(spring[0], spring[1], spring[0], autumn));
  // So soon after the change the new piece must still be quiet: it fades in.
  EXPECT_LT(Sounds().GetVolume(), 0.2F);
}

TEST_F(SoundTest, EffectsLowerOrStopTheMusicUntilTheLastHasEnded) {
  const auto jukebox = std::make_shared<Jukebox>();
  Listen(jukebox);
  Hub().saveController->Add("soundMusic", 0.8F);
  const auto volumeSoon = [&] {
    game.Run(4);
    return Sounds().GetVolume();
  };

  Sounds().PlayEffect(kSoundCard, true, false);
  Sounds().PlayEffect(kSoundPlace, true, false);
  // Ends the second effect but not the first, so the music must stay lowered at 0.2 instead of
  // returning to 0.8.
  jukebox->effects = 1;
  EXPECT_NEAR(volumeSoon(), 0.2F, 0.01F);
  Sounds().PlayEffect(kSoundWin, true, true);
  game.Run(1);
  EXPECT_FALSE(jukebox->IsMusicPlaying());

  jukebox->effects = 0;
  EXPECT_NEAR(volumeSoon(), 0.8F, 0.01F);
  // The same piece twice: after the win sound, the music that was stopped begins again, not the
  // next piece.
  EXPECT_THAT(jukebox->played, ElementsAre(jukebox->played[0], jukebox->played[0]));

  Hub().saveController->Add("soundFx", 0.F);
  Sounds().PlayEffect(kSoundCard, true, false);
  EXPECT_EQ(jukebox->effects, 0);
}

TEST_F(SoundTest, TheMixerPutsOutMusicLowersItNeverClipsAndFallsSilent) {
  const std::filesystem::path tape = folder / "tape";
  // SDL reads both variables when it opens the audio device, so they are set before the speakers
  // are made.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", tape.c_str(), 1);
  Listen(std::make_shared<SdlSpeakers>());

  // Stretches of the tape are measured by its length, not by the clock.
  struct Level {
    double mean = 0, peak = 0;
  };
  // 44100 frames of two channels at two bytes each: 176400 bytes.
  constexpr std::size_t kSecond = std::size_t{44100} * 2 * sizeof(std::int16_t);
  const auto record = [&](std::size_t bytes) {
    // Starts a fifth of a second beyond the present end, to pass over sound mixed before the
    // latest change. Clearing the two lowest bits keeps to whole stereo frames of four bytes:
    // 36281 becomes 36280.
    const std::size_t start = (std::filesystem::file_size(tape) + kSecond / 5) & ~std::size_t{3};
    while (std::filesystem::file_size(tape) < start + bytes)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::vector<std::int16_t> samples(bytes / 2);
    std::memcpy(samples.data(), platform::ReadFile(tape).value().data() + start, bytes);
    Level level;
    for (const std::int16_t sample : samples) {
      level.mean += std::abs(sample) / 32768.0 / static_cast<double>(samples.size());
      level.peak = std::max(level.peak, std::abs(sample) / 32768.0);
    }
    return level;
  };
  const Level music = record(2 * kSecond);

  Hub().saveController->Add("soundFx", 0.001F);  // Sounds, but too softly to be measured.
  Sounds().PlayEffect(kSoundWin, true, false);
  game.Run(1);
  const Level lowered = record(2 * kSecond);

  Hub().saveController->Add("soundFx", 1.F);
  for (int id = 0; id < kSoundCount; ++id) Sounds().PlayEffect(id, true, false);
  const Level tumult = record(kSecond);

  game.Click("Options");
  game.Run(1);
  const Rect slider = ScreenRectOf(App().SceneRoot().GetBelow<Slider>()->Self());
  game.Drag(slider.Centre(), slider.min);
  game.Step();
  record(4 * kSecond);  // The effects ring out.
  const Level off = record(kSecond / 2);

  fmt::print("music {:.4f}, lowered {:.4f}, peak {:.2f}, off {}\n", music.mean, lowered.mean, tumult.peak,
             off.peak);
  EXPECT_GT(music.mean, 0.005);
  EXPECT_LT(lowered.mean, music.mean / 2);
  // Tells lowered music from music that was stopped.
  EXPECT_GT(lowered.mean, 0);
  EXPECT_LT(tumult.peak, 0.99);
  EXPECT_EQ(off.peak, 0);
}

}  // namespace
}  // namespace commonwood
