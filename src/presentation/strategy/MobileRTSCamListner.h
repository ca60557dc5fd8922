#pragma once

#include "Prelude.h"

namespace commonwood {

/// Hears what the pointer does on a strategy camera's ground. Every ray is the pointer's.
class MobileRTSCamListner : public Linkable {
 public:
  virtual ~MobileRTSCamListner() = default;

  virtual void OnTouchDown(const Ray& ray) = 0;
  virtual void OnTouchUp(const Ray& ray) = 0;
  /// A tap: a touch released without a drag.
  virtual void OnTouch(const Ray& ray) = 0;
  virtual void OnDragStart(const Ray& ray) = 0;
  virtual void OnDragEnd(const Ray& ray) = 0;
  virtual void OnDrag(const Ray& ray) = 0;
  virtual void OnLongPress(const Ray& ray) = 0;
  /// In every frame, also when the wheel rests.
  virtual void OnMouseWheel(float wheel) = 0;
};

}  // namespace commonwood
