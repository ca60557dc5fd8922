/*
 * Looks up a piece variant's icon and name in two tables indexed by the enum's value.
 */
#include "presentation/PieceVariant.h"

#include <array>

namespace commonwood {

Picture PieceIcon(PieceVariant variant) {
  // Both tables must keep the enum's order; at() throws for kPieceVariants, which is only the
  // count.
  constexpr std::array<const char*, kPieceVariants> kFiles{"common-branch", "branch", "leaf",
                                                           "bud",           "fruit",  "flower"};
  return Picture::Load(fmt::format("art/pieces/icon-{}.svg", kFiles.at(variant)));
}

std::string PieceName(PieceVariant variant) {
  return std::array{"Common branch"_tr, "Branch"_tr, "Leaf"_tr, "Bud"_tr, "Fruit"_tr, "Flower"_tr}.at(
      variant);
}

}  // namespace commonwood
