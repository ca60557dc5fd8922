#pragma once

#include "Prelude.h"

namespace commonwood {

struct SpriteLoader;

/// Keeps a table of pictures with a scene object.
class SaveSpriteLoader : public Component {
 public:
  const SpriteLoader* spriteLoader = nullptr;
};

}  // namespace commonwood
