#pragma once

#include "engine/render/Visual.h"

namespace engine {

/// A visual that fills its element's rectangle.
class Graphic : public Visual {
 public:
  Color color = kWhite;
  /// Stops the pointer, and passes its events to the nearest listener on or above its object.
  bool raycastTarget = false;

  bool Catches() const override { return raycastTarget; }
  Rect Bounds() const override { return Self().rect ? Self().rect->Bounds() : Rect{}; }
};

}  // namespace engine
