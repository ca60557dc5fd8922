#pragma once

#include "Prelude.h"
#include "engine/ui/Image.h"

namespace commonwood {

/// Lets clicks through the transparent parts of the Image on its object.
class CustomButton : public Component {
 public:
  void Start() override { Self().Get<Image>()->alphaHitThreshold = 0.0001F; }
};

}  // namespace commonwood
