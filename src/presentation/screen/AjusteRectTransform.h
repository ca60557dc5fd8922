#pragma once

#include "presentation/screen/ScreenShape.h"

namespace commonwood {

/// Places and scales an element of the interface by the screen's shape.
class AjusteRectTransform : public Component {
 public:
  std::vector<AjusteXRatio> ajustes;

  void Update() override {
    const AjusteXRatio* fit = FitForScreen(ajustes);
    if (!fit || !Self().rect) return;
    Self().localPosition = fit->position;
    Self().localScale = fit->scale;
  }
};

}  // namespace commonwood
