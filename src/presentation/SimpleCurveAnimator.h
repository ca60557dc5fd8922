#pragma once

#include "Prelude.h"
#include "engine/animation/Curve.h"

namespace commonwood {

/// Takes one property of its object to `target` along a curve, or back to where it was at the start.
class SimpleCurveAnimator : public Component {
 public:
  /// One that overshoots carries the object past its ends.
  Curve curve = ease::Linear;
  float time = 20;
  Vec3 target{2, 2, 2};

  /// From the start of any run until the end of a reverse one.
  bool IsActive() const { return active; }

  void Start() override { org = Read(); }

 protected:
  /// Interrupts the present run; the new one goes on from the time that that one has taken.
  void Begin(Routine run);
  Routine Tween(bool reverse, std::function<void(Vec3)> write);

 private:
  virtual Vec3 Read() const = 0;

  Vec3 org{0};
  float journey = 0;
  bool active = false;
};

}  // namespace commonwood
