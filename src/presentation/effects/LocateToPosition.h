#pragma once

#include "Prelude.h"
#include "engine/render/Projection.h"

namespace commonwood {

/// When shown, moves its object within its own plane to where the target is seen.
class LocateToPosition : public Component {
 public:
  Link<Object> target;

  void SetTarget(Link<Object> t, bool updatePos) {
    target = std::move(t);
    if (updatePos) Locate();
  }

  void OnEnable() override { Locate(); }

 private:
  void Locate() {
    if (target) Self().SetPosition(ProjectInto(Self(), *target));
  }
};

}  // namespace commonwood
