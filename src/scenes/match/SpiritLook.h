#pragma once

#include "scenes/kit/Kit.h"

namespace commonwood {

/// How a spirit is presented, on its figure and on its panel.
struct SpiritLook {
  std::string id;
  /// Starts the names of its objects.
  std::string name;
  int avatar;
  Color color;
  /// What using it gives, in a few words.
  std::string hint;

  kit::Widget Portrait(float size) const {
    return kit::Art(Picture::Load(fmt::format("art/avatars/{}.svg", avatar)).Coloured(color), {size, size});
  }
};

inline const SpiritLook kFaun{"Spirit_000", "Faun", 1, Color::Hex(0xe6a668), "A branch for a rival"_tr};
inline const SpiritLook kDryad{"Spirit_001", "Dryad", 0, Color::Hex(0xc2dd8e), "One more piece"_tr};
inline const SpiritLook kNaiad{"Spirit_002", "Naiad", 2, Color::Hex(0xa6d2ee), "Take a river card"_tr};
inline const SpiritLook kPegee{"Spirit_003", "Pegee", 3, Color::Hex(0xa8e4d4), "Pick from 3 cards"_tr};

}  // namespace commonwood
