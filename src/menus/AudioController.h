#pragma once

#include "Prelude.h"

namespace commonwood {

/// Plays the music of the current world.
class AudioController : public Component {
 public:
  void PlayBackGroundSound() {}
};

}  // namespace commonwood
