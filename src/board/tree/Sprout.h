#pragma once

#include "Prelude.h"

namespace commonwood {

/// Whenever its object is shown, it springs up to its full size, once what it grows from is far enough.
class Sprout : public Component {
 public:
  Link<Sprout> after;
  Vec3 from{0, 0, 1};
  float seconds = 0.55F;

  void OnEnable() override { StartRoutine(Grow()); }
  void OnDisable() override { progress = 0; }

 private:
  Routine Grow();
  bool MustWait() const;

  float progress = 0;
};

}  // namespace commonwood
