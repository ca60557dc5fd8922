#pragma once

#include "Prelude.h"
#include "engine/ui/Text.h"

namespace commonwood {

/// Says who has left the room.
class PlayerLeftPanel : public Component {
 public:
  Link<Text> PName;

  void Load(const std::string& nombre) { PName->text = nombre; }
};

}  // namespace commonwood
