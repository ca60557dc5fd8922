#pragma once

#include <string>

#include "content/AvatarLoader.h"
#include "content/CardLoader.h"
#include "content/ColorLoader.h"
#include "content/PrefabLoader.h"
#include "content/RiverLoader.h"
#include "content/SoundLoader.h"
#include "content/SpiritLoader.h"
#include "content/SpriteLoader.h"
#include "content/TextureLoader.h"

namespace commonwood {

/// Everything that a match in one world shows or looks up. It never changes once it is loaded.
struct Region {
  std::string id;
  std::string nombre;
  std::string tree;  ///< The line under the name in the world carousel.
  PrefabLoader prefabLoader;
  CardLoader cardLoader;
  SpiritLoader spiritLoader;
  ColorLoader colorLoader;
  AvatarLoader avatarLoader;
  SpriteLoader spriteLoader;
  SoundLoader soundLoader;
  TextureLoader textureLoader;
  RiverLoader riverLoader;
};

/// "world1" for "Region_000": the folder of the region's art and packages. Empty for an id without a number.
std::string WorldName(const std::string& regionId);

}  // namespace commonwood
