#pragma once

#include "presentation/SimpleCurveAnimator.h"

namespace commonwood {

/// Moves its object in the world; an element of the interface, relative to its place in the layout.
class SimpleCurveAnimatorPosition : public SimpleCurveAnimator {
 public:
  virtual void startPositionAnimation(bool reverse) { Begin(DoPositionAnimation(reverse)); }

 private:
  Vec3 Read() const override { return Self().rect ? Self().localPosition : Self().Position(); }

  Routine DoPositionAnimation(bool reverse) {
    return Tween(reverse, [this](Vec3 value) {
      if (Self().rect) {
        Self().localPosition = value;
      } else {
        Self().SetPosition(value);
      }
    });
  }
};

}  // namespace commonwood
