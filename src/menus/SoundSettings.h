#pragma once

#include <string>

namespace commonwood {

/// The keys of the two volumes in the save store.
inline constexpr const char* kEffectsVolume = "soundFx";
inline constexpr const char* kMusicVolume = "soundMusic";

/// From 0 to 1, whatever the save holds; 1 when it holds nothing.
float StoredVolume(const char* key);
/// The game's sliders set both volumes together.
void StoreVolumes(float volume);
/// "70%" for a slider that stands at 7.
std::string VolumeText(float sliderValue);

}  // namespace commonwood
