#pragma once

#include "presentation/SimpleCurveAnimator.h"

namespace commonwood {

/// Moves its object in the world; an element of the interface, relative to its place in the layout.
class SimpleCurveAnimatorPosition : public SimpleCurveAnimator {
 public:
  virtual void startPositionAnimation(bool reverse) { Run(reverse); }

 private:
  Vec3 Read() const override { return Self().rect ? Self().localPosition : Self().Position(); }

  void Write(Vec3 value) override {
    if (Self().rect) {
      Self().localPosition = value;
    } else {
      Self().SetPosition(value);
    }
  }
};

}  // namespace commonwood
