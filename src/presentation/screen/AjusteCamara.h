#pragma once

#include "presentation/screen/ScreenShape.h"

namespace commonwood {

/// Places and scales a world object by the screen's shape.
class AjusteCamara : public Component {
 public:
  std::vector<AjusteXRatio> ajustes;

  void Update() override {
    const AjusteXRatio* fit = FitForScreen(ajustes);
    if (!fit) return;
    Self().SetPosition(fit->position);
    Self().localScale = fit->scale;
  }
};

}  // namespace commonwood
