#pragma once

#include "presentation/SimpleCurveAnimator.h"

namespace commonwood {

/// Turns its object; the values are local Euler angles.
class SimpleCurveAnimatorRotation : public SimpleCurveAnimator {
 public:
  virtual void startRotationAnimation(bool reverse) { Begin(DoRotateAnimation(reverse)); }

 private:
  Vec3 Read() const override { return ToEuler(Self().localRotation); }
  Routine DoRotateAnimation(bool reverse) {
    return Tween(reverse, [this](Vec3 value) { Self().localRotation = FromEuler(value); });
  }
};

}  // namespace commonwood
