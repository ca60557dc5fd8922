/*
 * Applies the shared tween to the object's local scale, the same property that it reads to find
 * where a forward run starts.
 */
#pragma once

#include "presentation/SimpleCurveAnimator.h"

namespace commonwood {

/// Scales its object.
class SimpleCurveAnimatorScale : public SimpleCurveAnimator {
 public:
  virtual void startScaleAnimation(bool reverse) { Begin(DoScaleAnimation(reverse)); }

 private:
  Vec3 Read() const override { return Self().localScale; }
  Routine DoScaleAnimation(bool reverse) {
    return Tween(reverse, [this](Vec3 value) { Self().localScale = value; });
  }
};

}  // namespace commonwood
