#pragma once

#include "Prelude.h"

namespace commonwood {

/// Drifts a cloud along its x axis, and sends it back once it has left the view.
class CloudMove : public Component {
 public:
  float speed = 1;
  Link<Object> origen;

  void Update() override;

 private:
  bool visible = false;
};

}  // namespace commonwood
