#include "presentation/effects/PiceToEnemyHook.h"

#include "board/PlayerController.h"
#include "board/tree/Piece.h"
#include "match/MainController.h"
#include "presentation/EnemyGuiController.h"
#include "presentation/InGameGuiController.h"

namespace commonwood {

namespace {

/// The panel of the seat whose moves are being shown, unless that is the local one.
EnemyGuiController* OpponentPanel() {
  const MainController& hub = Hub();
  if (!hub.playerController || hub.lastPlayer == hub.playerController->GetPlayerId()) return nullptr;
  return &hub.GamegUIController->GetPlayer(hub.lastPlayer);
}

}  // namespace

void PiceToEnemyHook::OnEnable() {
  if (auto* panel = OpponentPanel()) panel->PlayAnimation(p->tipo, p->color);
}

void PiceToEnemyHook::OnDisable() {
  if (Self().IsDying()) return;
  if (auto* panel = OpponentPanel()) panel->StopAnimation(p->tipo, p->color);
}

}  // namespace commonwood
