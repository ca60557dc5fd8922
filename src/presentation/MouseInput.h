#pragma once

#include "Prelude.h"

namespace commonwood {

class PlaceHolder;

/// For trying out trees: a click on a slot fills it, whatever the rules say.
class MouseInput : public Component {
 public:
  Link<PlaceHolder> selected;

  void Update() override;
};

}  // namespace commonwood
