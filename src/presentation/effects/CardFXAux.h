#pragma once

#include "Prelude.h"
#include "engine/animation/ParticleAttractor.h"

namespace commonwood {

/// Aims an attractor when its step starts.
class CardFXAux : public Component {
 public:
  Link<Object> CenterTarget;
  Link<ParticleAttractor> atractor;

  void OnEnable() override {
    if (atractor) atractor->target = CenterTarget;
  }
};

}  // namespace commonwood
