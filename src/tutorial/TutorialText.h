#pragma once

#include "Prelude.h"
#include "engine/ui/Text.h"

namespace commonwood {

/// The words of an explanation.
class TutorialText : public Component {
 public:
  Link<Text> text;
};

}  // namespace commonwood
