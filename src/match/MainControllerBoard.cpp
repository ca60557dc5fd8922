/*
 * Passes the player's choices on to the rules and keeps other pieces from taking the pointer while
 * one is lifted. Slot choices and collider changes go to a test scene's placer, the running game
 * or the tutorial, in that order of preference. Draw, grow, play and discard go straight to the
 * game controller, so they need a running match.
 */
#include "board/tree/Piece.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/Placer.h"
#include "match/MainController.h"
#include "presentation/BranchScript.h"
#include "presentation/InputController.h"
#include "rules/Game.h"
#include "tutorial/TutorialController.h"

namespace commonwood {
namespace {

constexpr float kDefaultLevelAngle = 20;

}  // namespace

void MainController::DrawCardAction(int count) { gameController->DrawCardAction(count); }

void MainController::GrowAction() {
  gameController->GrowAction();
  inputController->PlaceHolderSelection();
}

void MainController::PlayAction() { gameController->PlayAction(); }

void MainController::DiscardCardAction() {
  Log("ToDiscard");
  gameController->DiscardCardAction();
}

void MainController::PlaceHolderSelected(PlaceHolder& piece) {
  if (test) {
    placer->MakePieceAt(piece).Graft(piece, PlayerColor::none);
    placer->DisableAll();
  } else if (!inputController->GetPHSelection()) {
    // Outside a test scene, a slot counts only while the input controller reports that one is
    // being selected.
    return;
  } else if (gameController) {
    gameController->SetPiece(piece);
  } else {
    tutorialController->SetPiece(piece);
  }
}

void MainController::PlaceHolderOver(PlaceHolder& /*p*/, bool v) { EnablePieceColliders(!v, nullptr); }

void MainController::PieceOver(Piece& p, bool v) { EnablePieceColliders(!v, &p); }

void MainController::EnablePieceColliders(bool enable, const Piece* except) {
  const auto set = [&](const std::vector<Link<Piece>>& pieces) {
    for (const Link<Piece>& piece : pieces) {
      // The excepted piece keeps its collider as it is, both when the others are switched off and
      // when they come back.
      if (piece && piece != except) piece->EnableCollider(enable);
    }
  };
  if (test && placer) {
    set(placer->pieces);
  } else if (gameController) {
    set(gameController->GetPieces());
  } else if (tutorialController) {
    set(tutorialController->GetPieces());
  }
}

void MainController::AddToLevel(BranchScript* branchScript, int branchLevel) {
  if (!test || !branchScript || branchLevel < 0) return;
  // Both lists grow together, so a level indexes either one. Level 2 on empty lists adds levels 0,
  // 1 and 2.
  while (std::ssize(branches) <= branchLevel) {
    branches.emplace_back();
    anglesByLevel.push_back(kDefaultLevelAngle);
  }
  branches[branchLevel].push_back(branchScript);
}

}  // namespace commonwood
