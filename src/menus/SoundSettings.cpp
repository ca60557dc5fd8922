/*
 * Loads, stores and words the volume.
 */
#include "menus/SoundSettings.h"

#include "match/MainController.h"
#include "match/SaveController.h"

namespace commonwood {

float StoredVolume(const char* key) {
  float value = 1;
  Hub().saveController->Load(key, value, 1.F);
  // Brings a stored value into 0 to 1: 1.7 gives 1, and -2 or NaN gives 0.
  return value > 0 ? std::min(value, 1.F) : 0;
}

void StoreVolumes(float volume) {
  for (const char* key : {kEffectsVolume, kMusicVolume}) Hub().saveController->Add(key, volume);
}

// A slider at 7 reads 70%.
std::string VolumeText(float sliderValue) { return fmt::format("{}%", std::lround(sliderValue * 10)); }

}  // namespace commonwood
