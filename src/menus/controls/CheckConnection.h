#pragma once

#include "Prelude.h"

namespace commonwood {

/// Makes the Button on its object usable only while the server is connected.
class CheckConnection : public Component {
 public:
  void OnEnable() override { Update(); }
  void Update() override;
};

}  // namespace commonwood
