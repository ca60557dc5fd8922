#pragma once

#include <optional>
#include <string>

#include "Prelude.h"
#include "board/Vocabulary.h"
#include "engine/render/Picture.h"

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

/// The parts that carry a seat's colour are "currentColor".
Picture PieceIcon(PieceVariant variant);
std::string PieceName(PieceVariant variant);

}  // namespace commonwood
