/*
 * Sets an interface element's scale at start and in each frame from the screen's aspect and that
 * of `standard`.
 */
#include "presentation/screen/GUIScaler.h"

#include "presentation/screen/ScreenShape.h"

namespace commonwood {

float GUIScaler::GetRatio(Ratio ratio) {
  switch (ratio) {
    case Ratio::r16_9: return 16.F / 9;
    case Ratio::r4_3: return 4.F / 3;
    case Ratio::r38_19: return 2;
  }
  return 1;
}

void GUIScaler::UpdatePosition() {
  if (!Self().rect) return;
  const float aspect = ScreenSize().x / ScreenSize().y;
  const bool squarish = ShapeOf(aspect) == commonwood::Ratio::aspect4_3;
  // A 4:3 screen with a 16:9 `standard` and no `reverse` picks Width, so the scale is 1.333 /
  // 1.778 = 0.75.
  constraint = squarish != reverse ? ScaleConstraint::Width : ScaleConstraint::Height;
  const float scale =
      constraint == ScaleConstraint::Width ? aspect / GetRatio(standard) : GetRatio(standard) / aspect;
  Self().localScale = {scale, scale, 1};
}

}  // namespace commonwood
