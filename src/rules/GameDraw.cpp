/*
 * Runs the local player's drawing and discarding, whether the cards are picked by hand or by
 * weight. A draw selects river cards, then ConfirmDraw queues them in selectedsRiverIDs and starts
 * one effect for each; AddCard takes them into the hand as the effects finish, and the last one
 * moves on to the next action. A discard selects hand cards, which SpendSelectedCards removes from
 * both the hand and the seat. OfferButton loops while inSelection is set, so whatever ends a
 * selection has to clear it.
 */
#include "board/cards/Card.h"
#include "board/cards/OrderCards.h"
#include "board/cards/RiverTarget.h"
#include "board/cards/river.h"
#include "match/MainController.h"
#include "presentation/FXController.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

/// Selects `count` more cards of a row, best weight first; chance decides between equal weights.
template <class View, class Order>
void SelectByWeight(const std::vector<Link<View>>& cards, std::vector<Link<View>>& selected, int count,
                    Order better) {
  // Each pass gathers the cards tied for the best value and picks one, which the next pass skips.
  // With values 3, 5, 5, 4 and std::greater, the first 5 drops the 3, both 5s are kept and one is
  // picked. A zero or negative count selects nothing.
  for (; count > 0; --count) {
    std::vector<Link<View>> best;
    for (const Link<View>& card : cards) {
      if (std::ranges::find(selected, card) != selected.end()) continue;
      if (!best.empty() && better(card->GetValue(), best.front()->GetValue())) best.clear();
      if (best.empty() || card->GetValue() == best.front()->GetValue()) best.push_back(card);
    }
    if (best.empty()) return;
    selected.push_back(Chance().Pick(best));
  }
}

}  // namespace

// Sleeps until the selection ends or the answer of complete changes, so the button is touched only
// then. complete is held by value to survive the waits; what it captures by reference lives in the
// caller's frame, which is suspended on this routine.
Routine Game::OfferButton(std::function<bool()> complete, void (InGameGuiController::*showButton)(bool)) {
  while (inSelection) {
    const bool shown = complete();
    (Gui().*showButton)(shown);
    co_await While([&] { return inSelection && complete() == shown; });
  }
  (Gui().*showButton)(false);
}

void Game::DrawCardAction(int count) {
  StopAllRoutines();
  StartRoutine(DrawCardActionCoroutine(count));
}

Routine Game::DrawCardActionCoroutine(int count) {
  river_->ClearSelecteds();
  if (count >= kRiverSize) SelectWholeRiver(count);
  // Nothing is left to choose here, so the draw is confirmed at once. With no card selected,
  // ConfirmDraw goes straight to the next action.
  if (count <= 0 || count >= kRiverSize) {
    ConfirmDraw();
    co_return;
  }
  co_await EndOfFrame();
  inSelection = true;
  EnableRiver();
  co_await OfferButton([&] { return river_->GetSelectedCount() == count; },
                       &InGameGuiController::ActiveDrawButton);
}

// What the river can't give comes from the deck, at once.
void Game::SelectWholeRiver(int count) {
  river_->SelectAll();
  for (int i = kRiverSize; i < count; ++i) TakeIntoHand(DrawCard(), Vec3(0));
}

void Game::TakeIntoHand(const std::string& id, Vec3 from) {
  hand->AddCard(id, from);
  LocalSeat().AddCard(id);
}

void Game::ConfirmDraw() {
  inSelection = false;
  const std::vector<Link<RiverTarget>> drawn = river_->GetSelecteds();
  river_->RemoveSelecteds();
  river_->ClearSelecteds();
  river_->SetInteractuables(false);

  // All are noted before the first effect starts, because a missing effect completes at once.
  selectedsRiverIDs.clear();
  for (const Link<RiverTarget>& card : drawn)
    selectedsRiverIDs.push_back({card->Self().Position(), card->GetID()});
  // Where these cards end the turn, the turn is kept from this click on, as it will be once they have landed.
  if (Gui().DrawEndsTurn(std::ssize(drawn))) Hub().TurnEnded();
  for (const Link<RiverTarget>& card : drawn) {
    // The callback doesn't say which card it stands for. AddCard takes the front of the queue, so
    // the cards enter the hand in the order noted above, whichever effect ends first.
    Hub().fxController->DrawFromRiverFx([this] { AddCard(); }, card->position, &card->Self());
    card->Self().Destroy();
  }
  if (drawn.empty()) Gui().NextAction();
}

void Game::AddCard() {
  if (!selectedsRiverIDs.empty()) {
    TakeIntoHand(selectedsRiverIDs.front().id, selectedsRiverIDs.front().from);
    selectedsRiverIDs.pop_front();
  }
  if (selectedsRiverIDs.empty()) Gui().NextAction();
}

CardIds Game::CardsOnTheirWay() const {
  CardIds ids;
  for (const FlyingCard& card : selectedsRiverIDs) ids.push_back(card.id);
  return ids;
}

// Negative while there is room: with a limit of 6, 5 held and 3 coming give 2, while 3 held and 1
// coming give -2.
int Game::HandExcess(int coming) const { return hand->GetCardsCount() + coming - kHandLimit; }

void Game::DiscardCardAction() {
  StopAllRoutines();
  const int excess = HandExcess();
  if (excess > 0) {
    Gui().ShowDiscardPanel(true);
    StartRoutine(DiscardCardActionCoroutine(excess));
  } else {
    DisableHand();
    Gui().NextAction();
  }
}

Routine Game::DiscardCardActionCoroutine(int count) {
  co_await EndOfFrame();
  inSelection = true;
  EnableHand();
  co_await OfferButton([&] { return hand->GetSelectedCount() == count; },
                       &InGameGuiController::ActiveDiscardButton);
}

void Game::ConfirmDiscard() {
  SpendSelectedCards();
  Gui().NextAction();
}

void Game::SpendSelectedCards() {
  inSelection = false;
  // This has to leave the list of selected cards filled, since the loop goes through it next;
  // ClearSelecteds empties it afterwards.
  hand->RemoveSelecteds();
  for (const Link<Card>& card : hand->GetSelecteds()) {
    Discard(LocalSeat(), card->GetID());
    card->Self().Destroy();
  }
  hand->ClearSelecteds();
  hand->FitCards();
  DisableHand();
}

void Game::DrawCardUpToSix() {
  river_->ClearSelecteds();
  const int need = kHandLimit - LocalSeat().GetCardNumber();
  if (need >= kRiverSize) {
    SelectWholeRiver(need);
  } else {
    SelectByWeight(river_->cards, river_->selecteds, need, std::greater());
  }
  ConfirmDraw();
}

void Game::DiscardUpToSix() {
  river_->ClearSelecteds();
  // The cards the player had picked go first, but no more of them than the hand must lose.
  const int excess = std::max(LocalSeat().GetCardNumber() - kHandLimit, 0);
  auto& picked = hand->selecteds;
  // The iterator arithmetic needs the floor of zero set above. With an excess of 2, three picks
  // are cut to two, while a single pick is kept and the lightest other card joins it.
  if (std::ssize(picked) > excess) picked.erase(picked.begin() + excess, picked.end());
  SelectByWeight(hand->cards, picked, excess - hand->GetSelectedCount(), std::less());
  SpendSelectedCards();
}

void Game::EnableRiver() { river_->SetInteractuables(true); }

void Game::EnableHand() { hand->SetInteractuables(true, false); }

void Game::DisableHand() { hand->SetInteractuables(false, false); }

void Game::DesselectRiverCards() {
  inSelection = false;
  for (const Link<RiverTarget>& card : river_->GetCards()) card->Release();
  river_->SetInteractuables(false);
  river_->ClearSelecteds();
}

void Game::DesselectHandCards() {
  inSelection = false;
  for (const Link<Card>& card : hand->cards) card->Release();
  DisableHand();
  hand->ClearSelecteds();
}

}  // namespace commonwood
