#pragma once

#include "presentation/SimpleCurveAnimator.h"

namespace commonwood {

/// Turns its object; the values are local Euler angles.
class SimpleCurveAnimatorRotation : public SimpleCurveAnimator {
 public:
  virtual void startRotationAnimation(bool reverse) { Run(reverse); }

 private:
  Vec3 Read() const override { return ToEuler(Self().localRotation); }
  void Write(Vec3 value) override { Self().localRotation = FromEuler(value); }
};

}  // namespace commonwood
