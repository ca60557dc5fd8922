/*
 * Draws a deck card for each entry of `cards` and waits for a click on one. `Give` then sorts them
 * into hand and discard pile once the cast completes.
 */
#include "board/spirits/SpiritSource.h"

#include "board/PlayerController.h"
#include "board/cards/CardUI.h"
#include "match/MainController.h"
#include "rules/Game.h"
#include "tutorial/TutorialController.h"

namespace commonwood {

void SpiritSource::Open() {
  for (const Link<CardUI>& card : cards) {
    card->Init(Hub().gameController->DrawCard());
    card->SetToSelect([this](CardUI& chosen) { Selected(chosen); });
  }
}

void SpiritSource::Selected(CardUI& card) {
  // Stored before the cast starts, since `Give` depends on it.
  c = card;
  CloseAndCast();
  if (Hub().tutorialController) Hub().tutorialController->DisableSceneObjects();
}

void SpiritSource::Give() {
  Game& game = *Hub().gameController;
  for (const Link<CardUI>& card : cards) {
    // Compares the entries and not their ids, so of two cards with equal ids one is still
    // discarded.
    if (card != c) game.discard.push_back(card->GetID());
  }
  game.AddToHand(c->GetID());
  Hub().playerController->GetPlayer().AddCard(c->GetID());
  game.NextAqua();
}

}  // namespace commonwood
