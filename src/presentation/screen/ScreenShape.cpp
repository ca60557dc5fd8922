/*
 * Sorts screens into four classes by rounded aspect and looks up the entry for the present one.
 */
#include "presentation/screen/ScreenShape.h"

#include <cmath>

namespace commonwood {

Ratio ShapeOf(float aspect) {
  // lrint takes halves to the even neighbour, which puts 3:2 with 4:3.
  if (std::lrint(3 * aspect) == 4) return Ratio::aspect4_3;
  // 16:10 gives 14.4, rounds to 14 and lands in 18:9; 20:9 gives 20 and lands in aspect_Iphone.
  const long ninths = std::lrint(9 * aspect);
  if (ninths == 16) return Ratio::aspect16_9;
  return ninths <= 18 ? Ratio::aspect18_9 : Ratio::aspect_Iphone;
}

const AjusteXRatio* FitForScreen(const std::vector<AjusteXRatio>& ajustes) {
  const auto found =
      std::ranges::find(ajustes, ShapeOf(ScreenSize().x / ScreenSize().y), &AjusteXRatio::ratio);
  return found == ajustes.end() ? nullptr : &*found;
}

}  // namespace commonwood
