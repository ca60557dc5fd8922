#pragma once

#include <vector>

#include "Prelude.h"
#include "rules/CardFace.h"

namespace commonwood {

/// Asks which item a joker or a pair stands for, offering only those that could be placed.
class JokerDecision : public Component {
 public:
  /// In the order of kPlaceableItems.
  std::vector<Link<Object>> options;
  Link<Object> noOptions;

  /// A pair never buys a piece that one of its cards shows alone. A joker may stand for anything.
  static bool Excludes(const CardFaces& selected, cardItem item);

  void OnEnable() override;
};

}  // namespace commonwood
