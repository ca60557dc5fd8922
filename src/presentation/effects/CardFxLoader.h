#pragma once

#include "Prelude.h"

namespace engine {
class ParticleAttractor;
class ParticleSystem;
}  // namespace engine

namespace commonwood {

class RiverTarget;

/// Sends a river card's picture to the hand of the seat whose moves are being shown.
class CardFxLoader : public Component {
 public:
  Link<ParticleSystem> particles;
  Link<RiverTarget> river;
  Link<ParticleAttractor> atractor;

  void OnEnable() override;
};

}  // namespace commonwood
