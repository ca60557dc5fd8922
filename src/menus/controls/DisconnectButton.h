#pragma once

#include "Prelude.h"
#include "match/MainController.h"

namespace commonwood {

/// The button of a message about a lost connection. What it does is up to whoever listens at the hub.
class DisconnectButton : public Component {
 public:
  void OnClick() const { Hub().DisconnectedButtonAction(); }
};

}  // namespace commonwood
