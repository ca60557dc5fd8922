#pragma once

#include "Prelude.h"

namespace commonwood {

class Piece;

/// While its step lasts, the piece's item stirs on the panel of the opponent who placed it.
class PiceToEnemyHook : public Component {
 public:
  Link<Piece> p;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace commonwood
