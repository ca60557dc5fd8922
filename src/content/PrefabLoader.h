#pragma once

#include <vector>

#include "Prelude.h"
#include "board/Vocabulary.h"
#include "content/Lookup.h"
#include "engine/render/Picture.h"

namespace commonwood {

struct SlotTemplate {
  TipoPieza tipo = TipoPieza::branch;
  /// Degrees. On the trunk, the way the limb points, from the x axis; on a branch, the turn that the slot
  /// likes best, positive to the left.
  int angle = 0;
  float y = 0;       ///< On the trunk: the height above the ground.
  float length = 0;  ///< On the trunk: the length of the limb.
};

/// What the scene makes a piece from.
struct PieceTemplate {
  TipoPieza tipo = TipoPieza::branch;
  std::vector<SlotTemplate> slots;  ///< At most ten: a slot's index is one digit of a piece's id.
  std::vector<SlotTemplate> alternatives;
  Picture tip;      ///< What a trunk piece ends in until the next one stands on it.
  Picture foliage;  ///< The greenery that fills the crown behind the piece.
};

struct PrefabLoader {
  std::vector<PieceTemplate> prefabs;

  const PieceTemplate* GetPrefab(TipoPieza t) const { return FirstWith(prefabs, &PieceTemplate::tipo, t); }
};

}  // namespace commonwood
