#pragma once

#include "Prelude.h"
#include "platform/Device.h"

namespace commonwood {

/// Hides its object on desktop computers.
class HideOnPC : public Component {
 public:
  void Start() override {
    if (platform::kDevice == platform::Device::Desktop) Self().SetActive(false);
  }
};

}  // namespace commonwood
