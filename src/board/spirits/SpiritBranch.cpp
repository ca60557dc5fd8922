/*
 * Matches opponents to the entries of `enemies` by index, and takes the same index back in
 * `Confirm`. The choice stays in `pos` until the cast completes and `Give` reads it.
 */
#include "board/spirits/SpiritBranch.h"

#include "board/PlayerController.h"
#include "engine/animation/ParticleAttractor.h"
#include "match/MainController.h"
#include "presentation/EnemyGuiController.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

const std::vector<PlayerPtr>& Opponents() { return Hub().playerController->GetEnemies(); }

}  // namespace

void SpiritBranch::Open() {
  std::size_t i = 0;
  for (; i < Opponents().size(); ++i) {
    Log("{}", i);
    enemies.at(i)->SetPlayerRef(Opponents()[i]);
  }
  Log("quitar");
  // Carries on from the same `i`: with 2 opponents and 4 entries, 0 and 1 are filled and 2 and 3
  // disabled.
  for (; i < enemies.size(); ++i) enemies[i]->Disable(true);
}

void SpiritBranch::Confirm(std::size_t opponent) {
  // An index without an opponent is ignored, and the panel stays open.
  if (opponent >= Opponents().size()) return;
  pos = opponent;
  atractor->target = Hub().GamegUIController->GetPlayer(Opponents()[pos]->id).GetAvatarPosition();
  CloseAndCast();
}

void SpiritBranch::Give() {
  Opponents().at(pos)->AddBranch();
  Hub().gameController->NextTerra();
}

bool SpiritBranch::MayFinish() const { return !Hub().tutorialController; }

}  // namespace commonwood
