#pragma once

#include <vector>

#include "Prelude.h"

namespace commonwood {

enum class Ratio { aspect4_3, aspect16_9, aspect18_9, aspect_Iphone };

/// The class of a screen that is `aspect` times as wide as it is high. 18:9 also takes every odd shape.
Ratio ShapeOf(float aspect);

/// Where something stands on screens of one class.
struct AjusteXRatio {
  Ratio ratio = Ratio::aspect16_9;
  Vec3 position{0};
  Vec3 scale{1};
};

/// The entry for the present screen, if there is one.
const AjusteXRatio* FitForScreen(const std::vector<AjusteXRatio>& ajustes);

}  // namespace commonwood
