#pragma once

#include <array>

#include "board/tree/PlaceHolder.h"
#include "board/tree/TreeController.h"

namespace driver {

/// Adds pieces of every kind and colour to a match's tree, whatever the rules say, until it has `size`.
inline void GrowAtRandom(commonwood::TreeController& tree, std::size_t size, engine::Random& dice) {
  using enum commonwood::TipoPieza;
  constexpr std::array kOdds{branch, branch, branch, branch, leaf, bud, bud, flower};
  while (tree.GetPieces().size() < size) {
    const bool taller = dice.Int(0, 20) == 0;
    const auto free = taller ? tree.GetTrunkPrefab() : tree.GetPlaceHolders(dice.Pick(kOdds), false);
    if (free.empty()) continue;
    if (taller) {
      tree.SetPiece(*free.front());
    } else {
      const auto color = static_cast<commonwood::PlayerColor>(dice.Int(0, 5));
      tree.SetPiece(*dice.Pick(free), color, false);
    }
  }
  tree.StorePieces();
}

}  // namespace driver
