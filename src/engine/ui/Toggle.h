#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that is on or off.
class Toggle : public Button {
 public:
  bool isOn = false;
  /// One of the toggles under its parent: a click switches it on and the others off.
  bool exclusive = false;
  /// Told of the player's changes, not of writes to `isOn`.
  std::function<void(bool)> onValueChanged;

  void OnPointerClick() override;

 private:
  void Change(bool on);
};

}  // namespace engine
