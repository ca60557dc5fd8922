#pragma once

#include <string>

#include "Prelude.h"

namespace commonwood {

/// While its step lasts, the selected hand cards fly to the middle of the screen and shrink to nothing.
class HandFX : public Component {
 public:
  std::string toMiddleAnimationId;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace commonwood
