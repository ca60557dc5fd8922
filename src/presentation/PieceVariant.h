#pragma once

#include <optional>

#include "board/Vocabulary.h"

namespace commonwood {

/// The pieces that cards place, in the order in which the panels list their parts for them.
enum PieceVariant { kCommonBranch, kOwnBranch, kLeaf, kBud, kFruit, kCommonFlower, kPieceVariants };

/// Nothing for a trunk.
constexpr std::optional<PieceVariant> VariantOf(TipoPieza kind, bool common) {
  switch (kind) {
    case TipoPieza::branch: return common ? kCommonBranch : kOwnBranch;
    case TipoPieza::leaf: return kLeaf;
    case TipoPieza::bud: return kBud;
    case TipoPieza::flower: return common ? kCommonFlower : kFruit;
    default: return std::nullopt;
  }
}

}  // namespace commonwood
