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
  std::size_t pos = 0;

  void Confirm(std::size_t opponent);

 private:
  void Open() override;
  void Give() override;
  bool MayFinish() const override;
};

}  // namespace commonwood
