#pragma once

#include "Prelude.h"

namespace commonwood {

/// Tells the input controller whether the pointer is over the tree, where cards are dropped to play them.
class OnTree : public Component {
 public:
  void OnEnter();
  void OnExit();
};

}  // namespace commonwood
