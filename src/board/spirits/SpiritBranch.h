#pragma once

#include "board/spirits/SpiritPanel.h"

namespace engine {
class ParticleAttractor;
}

namespace commonwood {

class EnemyGuiController;

/// The faun's panel: the player picks the opponent who gets a common branch.
class SpiritBranch : public SpiritPanel {
 public:
  /// One for each opponent that a match can have.
  std::vector<Link<EnemyGuiController>> enemies;
  Link<ParticleAttractor> atractor;
  /// The chosen opponent.
  int pos = 0;

  void Confirm(int opponent);

 private:
  void Open() override;
  void Give() override;
};

}  // namespace commonwood
