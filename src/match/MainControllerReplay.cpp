// Showing the turn that a received record brought. The board already holds its pieces, hidden.

#include "board/cards/RiverTarget.h"
#include "board/cards/river.h"
#include "board/spirits/LoadSpirit.h"
#include "board/tree/TreeController.h"
#include "match/MainController.h"
#include "online/TextValues.h"
#include "presentation/FXController.h"
#include "presentation/InGameGuiController.h"
#include "presentation/InputController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

constexpr float kSkippedPieceSeconds = 0.5F;

// Code here raises `fx` before an effect starts, and a count that never came back down would stall
// the replay at this wait.
Wait EffectsEnded() {
  return Until([] { return Hub().fx <= 0; });
}

// The reference is bound before `next` runs, so the wait watches the outgoing figure even if
// `next` changes which one is current.
Routine ReplaceFigure(LoadSpirit& figure, void (Game::*next)()) {
  co_await Seconds(0.2F);
  std::invoke(next, *Hub().gameController);
  co_await While([&] { return figure.Self().IsActive(); });
}

}  // namespace

Routine MainController::PlayFx(bool aqua, bool terra, bool grow, std::vector<std::string> riverPos,
                               bool first) {
  // DoTurn waits while this is set, so the next turn can't begin until WaitingFX clears it.
  inFx = true;
  LogWarning("{}", version);
  LogWarning("{}", FlagText(first));
  riverIds = std::move(riverPos);
  // AddRiverCard takes ids from the front through this index, so it restarts with the new list.
  FxRiverPos = 0;
  if (first) {
    co_await ShowFirstView();
  } else {
    co_await ReplayTurn(aqua, terra, grow);
  }
  co_await WaitingFX();
}

Routine MainController::ShowFirstView() {
  loading->SetActive(false);
  AddRemainingRiverCards();
  gameController->InitSpirits(false);
  skip = true;
  co_await RevealPieces();
  co_await Seconds(0.5F);
}

Routine MainController::ReplayTurn(bool aqua, bool terra, bool grow) {
  Game& game = *gameController;
  // The echo of this device's own upload brings nothing, and nobody else is playing.
  GamegUIController->ShowEnemyPlaying(aqua || terra || grow || !game.tree->toFx.empty() || !riverIds.empty());
  if (grow) {
    ++fx;
    fxController->PlayGrowFx([this] { --fx; }, /*bot=*/true);
    co_await EffectsEnded();
  }
  if (terra) {
    co_await game.CurrentTerra().CastForOtherSeat(args);
    co_await ReplaceFigure(game.CurrentTerra(), &Game::NextTerra);
  }
  co_await Seconds(1);

  co_await RevealPieces();
  co_await EffectsEnded();

  if (aqua) co_await game.CurrentAqua().CastForOtherSeat(args);
  ReplaceRiverCards();
  if (aqua) co_await ReplaceFigure(game.CurrentAqua(), &Game::NextAqua);
  co_await Seconds(1);
}

Routine MainController::RevealPieces() {
  TreeController& tree = *gameController->tree;
  while (!tree.toFx.empty()) {
    ++fx;
    // `skip` is read again for each piece, so a SkipFx call midway shortens the delays still to
    // come.
    co_await Seconds(skip ? kSkippedPieceSeconds : gameController->timeBetweenPiecesBot);
    tree.DoFx(skip);
  }
  skip = false;
}

void MainController::ReplaceRiverCards() {
  river& row = *gameController->river_;
  // Places count from the row as it stood before any card left, in ascending order, and each
  // removal shifts the later cards down by one. For places 1 and 3 the indexes used are 1, then 3
  // - 1 = 2. The exchange empties `riverPositions`, so a later replay doesn't remove the same
  // places again.
  for (int gone = 0; const int place : std::exchange(riverPositions, {})) {
    if (place - gone >= row.GetCardsCount()) break;
    RiverTarget& card = *row.GetCards()[place - gone];
    ++fx;
    row.RemoveCard(card);
    card.PlayFX(gone++, [this] { AddRiverCard(); });
  }
}

// Called back by a departing card's effect, it brings in the next unused id if one is left.
// AddRemainingRiverCards calls it without raising `fx`, hence the check that keeps the count from
// going negative.
void MainController::AddRiverCard() {
  Log("{}", FxRiverPos);
  if (FxRiverPos < std::ssize(riverIds)) gameController->AddtoRiver(riverIds[FxRiverPos++]);
  if (fx > 0) --fx;
}

void MainController::AddRemainingRiverCards() {
  while (FxRiverPos < std::ssize(riverIds)) AddRiverCard();
}

Routine MainController::WaitingFX() {
  co_await Seconds(1);
  co_await EffectsEnded();
  // A row that was short has more arrivals than departures to bring them in.
  AddRemainingRiverCards();
  GamegUIController->ShowEnemyPlaying(false);
  co_await Seconds(0.5F);
  inFx = false;
}

void MainController::SkipFx() {
  skip = true;
  inputController->SomethingInfront = true;
}

}  // namespace commonwood
