#pragma once

#include <vector>

#include "Prelude.h"
#include "rules/CardFace.h"

namespace engine {
class Text;
}  // namespace engine

namespace commonwood {

/// Asks which item a joker or a pair stands for, offering only those that could be placed.
class JokerDecision : public Component {
 public:
  /// In the order of kPlaceableItems.
  std::vector<Link<Object>> options;
  /// Beside each option: the pieces that the selection earns as that item.
  std::vector<Link<Text>> earnings;
  /// What the choice is for, shown while there is one.
  Link<Text> explanation;
  Link<Object> noOptions;

  void OnEnable() override;
};

}  // namespace commonwood
