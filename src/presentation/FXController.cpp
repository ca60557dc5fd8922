/*
 * Aims launchers and passes each completion on to PlayOrComplete, which decides whether it waits
 * for the effect or runs at once. Aiming comes before playing, so the effect starts from the right
 * place. Awake puts the controller in the hub, where the rest of the game can reach it.
 */
#include "presentation/FXController.h"

#include "board/tree/TreeController.h"
#include "engine/animation/ParticleAttractor.h"
#include "engine/render/Projection.h"
#include "match/MainController.h"
#include "presentation/EnemyGuiController.h"
#include "presentation/FXLauncher.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"

namespace commonwood {

namespace {

/// How long the second step of a card play lasts.
constexpr float kSecondsWakingAFigure = 2.75F, kSecondsOtherwise = 0.25F;

}  // namespace

void FXController::Awake() { Hub().fxController = this; }

void FXController::PlayCardFX(Action completion) {
  // The second step's length is set before each play, because the launcher reads it only on
  // reaching that step: 2.75 seconds with terra or aqua set, otherwise 0.25. A launcher with a
  // single step keeps its own timing.
  if (playCardFx && playCardFx->FXs.size() > 1) {
    const Game& game = *Hub().gameController;
    playCardFx->FXs[1].timeToGo = game.terra || game.aqua ? kSecondsWakingAFigure : kSecondsOtherwise;
  }
  PlayOrComplete(playCardFx, std::move(completion));
}

void FXController::PlayGrowFx(Action completion, bool bot) {
  PlayOrComplete(bot ? playGrowFxBot : playGrowFx, std::move(completion));
}

void FXController::DrawFromRiverFx(Action completion, int position, Link<Object> target) {
  Log("Quitar del rio");
  // With three launchers, positions 0 to 2 have one; -1 or 3 yields none, and the completion then
  // runs without an effect.
  const Link<FXLauncher> launcher =
      position >= 0 && position < std::ssize(drawFromRiverFx) ? drawFromRiverFx[position] : nullptr;
  if (launcher) {
    const Vec3 point = Project(target);
    Log("Quitar del rio: pos-> ({:.1f}, {:.1f}, {:.1f}) target: {}", point.x, point.y, point.z,
        target ? "True" : "False");
    launcher->Self().SetPosition(point);
  }
  PlayOrComplete(launcher, std::move(completion));
}

void FXController::PlayerSetPieceFirst(Player& p, cardItem item, Action quitItem) {
  if (playerHL) MoveToPanel(*playerHL, p, item);
  PlayOrComplete(playerHL, std::move(quitItem));
}

void FXController::PlayerSetPieceSecond(Player& p, cardItem item, Action placeItem) {
  if (pieceTravel) {
    MoveToPanel(*pieceTravel, p, item);
    // Set on every play, so the particles are drawn to the tree's current effect object.
    atractorPiece->target = Hub().gameController->tree->GetFx();
  }
  PlayOrComplete(pieceTravel, std::move(placeItem));
}

Vec3 FXController::Project(Link<Object> anchor) const {
  // Stands in for a missing anchor, such as the one GetItemPosition returns for an item without a
  // place on the panel.
  const Vec2 bottomLeft{0, ScreenSize().y};
  return anchor ? ProjectInto(Self(), *anchor) : ProjectInto(Self(), bottomLeft);
}

void FXController::MoveToPanel(FXLauncher& launcher, Player& p, cardItem item) const {
  launcher.Self().SetPosition(Project(Hub().GamegUIController->GetPlayer(p.id).GetItemPosition(item)));
}

}  // namespace commonwood
