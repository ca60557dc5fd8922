#pragma once

#include "Prelude.h"
#include "platform/Device.h"

namespace commonwood {

/// Hides its object on phones and tablets.
class HideOnMovile : public Component {
 public:
  bool Android = true, IOS = true;

  void Start() override {
    if (platform::kDevice == platform::Device::Android) Self().SetActive(!Android);
    if (platform::kDevice == platform::Device::IOS) Self().SetActive(!IOS);
  }
};

}  // namespace commonwood
