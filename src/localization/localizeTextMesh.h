#pragma once

#include "Prelude.h"

namespace commonwood {

/// Translates the Text on its object once, for lettering that is part of the world.
class localizeTextMesh : public Component {
 public:
  bool isLocalized = false;

  void OnEnable() override;
};

}  // namespace commonwood
