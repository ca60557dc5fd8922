/*
 * Derives opacity, offset and pointer from one progress value, which restarts at 0 on enabling, so
 * the three settle in the same frame.
 */
#include "scenes/kit/Appear.h"

#include "engine/animation/Curve.h"

namespace commonwood::kit {

void Appear::OnEnable() {
  progress = 0;
  Show();
}

void Appear::Update() {
  if (progress >= 1) return;
  progress = Clamp01(progress + Time().unscaledDelta / kSeconds);
  Show();
}

void Appear::Show() const {
  Self().opacity = ease::Out(progress);
  Self().localPosition = Vec3(from * (1 - ease::Out(progress)), 0);
  Self().takesPointer = progress >= 1;
}

}  // namespace commonwood::kit
