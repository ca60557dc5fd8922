/*
 * Moves a running colour towards a target each frame and paints it on a stretched panel, one layer
 * below the interface.
 */
#include "presentation/FadeCamera.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "presentation/Layers.h"

namespace commonwood {

namespace {

constexpr float kAsGoodAsOpaque = 0.98F;

}  // namespace

void FadeCamera::Start(Color color, float duration) {
  if (instance) instance->StartFade(color, duration);
}

void FadeCamera::StartFade(Color color, float duration) {
  targetColor = color;
  if (duration > 0) {
    // Change per second: from alpha 0 to 1 over 2 seconds it is 0.5.
    deltaColor = (color - currentColor) * (1 / duration);
  } else {
    currentColor = color;
  }
}

void FadeCamera::Awake() {
  instance = this;
  Object& canvas = AddScreenCanvas(Self(), "Fade", kInterfaceCanvas - 1);
  canvas.takesPointer = false;
  veil = canvas.AddElement("Veil", Stretched()).Add<Panel>();
}

void FadeCamera::LateUpdate() {
  const Color step = deltaColor * Time().delta;
  // Alpha alone decides the arrival, so a fade between two colours of equal alpha jumps to the
  // target on the next update.
  const bool arrives = std::abs(currentColor.a - targetColor.a) <= std::abs(step.a);
  currentColor = arrives ? targetColor : currentColor + step;
  // Fading in, an alpha of 0.985 on the way to 1 is shown as 1.
  if (currentColor.a < targetColor.a && currentColor.a > kAsGoodAsOpaque) currentColor.a = 1;
  veil->color = currentColor;
  veil->SetEnabled(currentColor.a > 0);
}

}  // namespace commonwood
