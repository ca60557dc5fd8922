#pragma once

#include "Prelude.h"

namespace engine {
class ParticleAttractor;
}  // namespace engine

namespace commonwood {

class Piece;

/// Starts a piece's effect at its item on the panel of the seat that placed it, and aims it at the piece.
class PieceFXAux : public Component {
 public:
  Link<Piece> p;
  Link<Object> CenterTarget;
  Link<ParticleAttractor> atractor;

  void OnEnable() override;
};

}  // namespace commonwood
