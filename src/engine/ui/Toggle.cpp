/*
 * A click on an exclusive toggle turns its siblings off before it turns itself on, and the
 * listener hears only of values that really change.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Object.h"

namespace engine {

void Toggle::OnPointerClick() {
  if (!interactable) return;
  if (exclusive) {
    for (Object* sibling : Self().Parent()->Children()) {
      if (auto* other = sibling->Get<Toggle>(); other && other != this) other->Change(false);
    }
  }
  Change(exclusive || !isOn);
  Button::OnPointerClick();
}

void Toggle::Change(bool on) {
  if (std::exchange(isOn, on) != on && onValueChanged) onValueChanged(on);
}

}  // namespace engine
