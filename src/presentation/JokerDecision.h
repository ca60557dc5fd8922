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

  void OnEnable() override;
};

}  // namespace commonwood
