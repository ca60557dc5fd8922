#include <map>

#include "board/cards/Card.h"
#include "board/cards/OrderCards.h"
#include "board/cards/RiverTarget.h"
#include "board/cards/river.h"
#include "match/MainController.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"
#include "tutorial/TutorialController.h"

namespace commonwood {

void Game::ConfirmItems() {
  inSelection = false;
  StopAllRoutines();
  hand->DisableItems();
  if (const cardItem chosen = hand->GetSelectedItem(); chosen != cardItem::joker) {
    PlaySpiritAction(chosen);
  } else if (hand->GetSelectedCount() > 0) {
    Gui().ShowJokerDecision();
  } else {
    PlaySpiritAction(cardItem::flute);
  }
}

void Game::PlaySpiritAction(cardItem chosen) {
  StopAllRoutines();
  item = chosen;
  if (chosen != cardItem::flute) river_->SelectItems(chosen);
  Gui().NextAction();

  if (!hand->EnableSpiritCards(chosen)) {
    ConfirmSpirit();
  } else if (chosen == cardItem::flute) {
    StartRoutine(PlayFluteCoroutine());
  } else {
    StartRoutine(Hub().tutorialController ? PlaySpiritTutorialCoroutine(chosen)
                                          : PlaySpiritCoroutine(chosen));
  }
}

Routine Game::PlaySpiritCoroutine(cardItem chosen) {
  co_await EndOfFrame();
  inSelection = true;
  while (inSelection) {
    cardSpirit lacking = cardSpirit::none;
    const bool incomplete = NeedSpiritsInHand(lacking);
    Gui().ActiveToPlaceButton(!incomplete);
    if (incomplete) {
      Log("Activando espiritus de : {}", ToString(lacking));
      hand->EnableSpiritCards(lacking, chosen);
    } else {
      Log("Activando todas: {}", ToString(lacking));
      hand->EnableSpiritCards(chosen);
    }

    const int counted = hand->GetSelectedCount();
    co_await While([&] { return inSelection && hand->GetSelectedCount() == counted; });
    const bool secondFlute =
        hand->GetSelectedCount() > counted && CountCards(SelectedFaces(), &CardFace::IsFlute) > 1;
    if (secondFlute) {
      hand->selecteds.back()->SetInteractuable(false, false);
      hand->selecteds.pop_back();
    }
  }
}

bool Game::NeedSpiritsInHand(cardSpirit& s) const {
  std::map<cardSpirit, int> tally;
  for (const Link<Card>& card : hand->selecteds) {
    const bool pairCard = card->GetState() != CardState::Item && card->GetItem() != item &&
                          card->GetSpirit() != cardSpirit::none;
    if (pairCard) ++tally[card->GetSpirit()];
  }
  s = cardSpirit::none;
  for (const auto& [spirit, count] : tally) {
    Log("{} - {}", ToString(spirit), count);
    if (count % 2 == 1) s = spirit;
  }
  return s != cardSpirit::none;
}

Routine Game::PlayFluteCoroutine() {
  co_await EndOfFrame();
  inSelection = true;
  hand->EnableSpiritCards(cardItem::flute);
  co_await OfferButton([this] { return hand->GetSelectedCount() == 1; },
                       &InGameGuiController::ActiveToPlaceButton);
}

Routine Game::PlaySpiritTutorialCoroutine(cardItem chosen) {
  co_await EndOfFrame();
  inSelection = true;
  hand->EnableSpiritCards(chosen);
  Gui().ActiveToPlaceButton(false);
  co_await Until([this] { return hand->GetSelectedCount() == hand->GetCardsCount(); });
  inSelection = false;
  LockSelectedCards();
  Hub().tutorialController->SelectedSpirits();
}

void Game::AddToRiverSelected(const std::string& s) {
  for (const Link<RiverTarget>& card : river_->GetCards()) {
    if (card->GetID() == s) river_->selecteds.push_back(card);
  }
}

Routine Game::FollowJokers() {
  joker = true;
  while (hand->GetSelectedCount() > 0 && hand->GetSelectedItem() == cardItem::joker) {
    EnableHandPlayItem();
    co_await NextFrame();
  }
  joker = false;
}

Routine Game::FollowItem() {
  for (;;) {
    const cardItem last = item;
    co_await While([&] { return item == last; });
    prev.reset();
    pair = cardSpirit::none;
    EnablePosiblesCards();
  }
}

Routine Game::FollowToGrow() {
  for (;;) {
    const int last = toGrow;
    co_await While([&] { return toGrow == last; });
    Gui().SetRemainings(toGrow, false);
  }
}

}  // namespace commonwood
