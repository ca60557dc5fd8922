#pragma once

#include "Prelude.h"
#include "content/Sounds.h"

namespace commonwood {

/// Plays one effect of the region's sound table.
class PlaySound : public Component {
 public:
  explicit PlaySound(int id = 0, bool playOnEnable = false) : id(id), playOnEnable(playOnEnable) {}

  int id;
  bool playOnEnable;

  void Play() const;
  void OnEnable() override;
};

}  // namespace commonwood
