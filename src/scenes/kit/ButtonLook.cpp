/*
 * Each late update reads the button's state as four target levels, eases the current levels
 * towards them, and paints scale, colours, shadow and the children's opacity from the result. The
 * level for a toggle that is on counts only once onFace is set.
 */
#include "scenes/kit/ButtonLook.h"

#include "engine/animation/Curve.h"
#include "engine/ui/Toggle.h"

namespace commonwood::kit {
namespace {

constexpr float kRate = 22;
/// One step of the sizes at which text is rasterised, so that a hovered label stays crisp.
constexpr float kHoverGrowth = 0.0443F;
constexpr Color kDisabledFace = Color::Hex(0xcfc8b6);

}  // namespace

void ButtonLook::OnEnable() {
  button = Self().Get<Button>();
  panel = Self().Get<Panel>();
  justShown = true;
}

ButtonLook::Mood ButtonLook::Wanted() const {
  const auto* toggle = onFace ? dynamic_cast<const Toggle*>(button.Get()) : nullptr;
  const auto level = [](bool set) { return set ? 1.F : 0.F; };
  return {level(button->IsHovered()), level(button->IsPressed()), level(!button->interactable),
          level(toggle && toggle->isOn)};
}

void ButtonLook::LateUpdate() {
  const Mood wanted = Wanted();
  // A step of 1 on the first update after enabling jumps to the target, so no leftover mood fades
  // out on screen.
  const float step = std::exchange(justShown, false) ? 1 : Approach(kRate, Time().unscaledDelta);
  for (float Mood::*side : {&Mood::hover, &Mood::press, &Mood::disabled, &Mood::on}) {
    // Easing by a fraction never quite arrives, so the last hundredth is skipped.
    const bool arrived = std::abs(mood.*side - wanted.*side) < 0.01F;
    mood.*side = arrived ? wanted.*side : Lerp(mood.*side, wanted.*side, step);
  }
  Show();
}

void ButtonLook::Show() const {
  Self().localScale = Vec3(1 + kHoverGrowth * mood.hover - 0.06F * mood.press);
  if (!panel) return;

  Color color = Lerp(Lerp(face, onFace.value_or(face), mood.on), kDisabledFace, mood.disabled);
  color = Lerp(Lerp(color, kWhite, 0.3F * mood.hover * (1 - mood.press)), kBlack, 0.08F * mood.press);
  panel->color = Lerp(color, kWhite, 0.12F);
  panel->bottomColor = Lerp(color, Color::Hex(0x8a5a1e), 0.1F);
  // The shadow drops 3 at rest and 1 when fully pressed or disabled. Taking the larger level keeps
  // it at 1 when both hold.
  panel->shadowOffset.y = 3 - 2 * std::max(mood.press, mood.disabled);
  for (const auto& child : Self().OwnedChildren()) child->opacity = 1 - 0.55F * mood.disabled;
}

}  // namespace commonwood::kit
