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
  /// Interrupts the present run, and goes on from the time that that one has taken.
  void Run(bool reverse);

 private:
  virtual Vec3 Read() const = 0;
  virtual void Write(Vec3 value) = 0;
  Routine DoAnimation(Vec3 from, Vec3 to, bool reverse);

  Vec3 org{0};
  float journey = 0;
  bool active = false;
};

}  // namespace commonwood
