#pragma once

#include "Prelude.h"
#include "platform/SocialKit.h"

namespace commonwood {

/// Starts the social kit, pauses the game while that covers it, and keeps the screen awake.
class MobileStartUp : public Component {
 public:
  std::unique_ptr<platform::SocialKit> kit;

  void Awake() override;
  void Start() override;
};

}  // namespace commonwood
