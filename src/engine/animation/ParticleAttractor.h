#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Pulls the particles of every system on and below its object towards a target.
class ParticleAttractor : public Component {
 public:
  /// In the world or in the interface: the particles go to where it is seen.
  Link<Object> target;

  void Update() override;
};

}  // namespace engine
