#pragma once

#include "presentation/SimpleCurveAnimator.h"

namespace commonwood {

/// Scales its object.
class SimpleCurveAnimatorScale : public SimpleCurveAnimator {
 public:
  virtual void startScaleAnimation(bool reverse) { Run(reverse); }

 private:
  Vec3 Read() const override { return Self().localScale; }
  void Write(Vec3 value) override { Self().localScale = value; }
};

}  // namespace commonwood
