#pragma once

#include "Prelude.h"

namespace commonwood {

/// Keeps a flat picture facing the camera, its x axis pointing the way its parent's z axis is seen to.
class Billboard : public Component {
 public:
  void LateUpdate() override;
};

}  // namespace commonwood
