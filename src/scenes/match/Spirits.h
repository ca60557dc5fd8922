#pragma once

#include "board/spirits/LoadSpirit.h"

namespace commonwood {

/// In the order in which match records count them.
struct SpiritFigures {
  /// The faun and the dryad.
  std::vector<Link<LoadSpirit>> terra;
  /// The naiad and the pegee.
  std::vector<Link<LoadSpirit>> aqua;
};

/// A stone on either side of the tree, each with its two figures, hidden until the rules show them.
SpiritFigures BuildSpirits(Object& parent);

}  // namespace commonwood
