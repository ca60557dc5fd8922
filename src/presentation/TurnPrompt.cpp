/*
 * Works out the one line of guidance for the present moment from the state of the interface and of
 * the match. CurrentPrompt first settles what holds for any seat: setup, the end of the match,
 * moves being shown and turns of others. Only then does OnOwnTurn choose by the interface's state.
 * Within each helper the order of the tests decides which message wins. Tell makes lines that
 * merely inform, Ask those that wait for the player.
 */
#include "presentation/TurnPrompt.h"

#include "board/PlayerController.h"
#include "board/cards/OrderCards.h"
#include "board/cards/river.h"
#include "board/tree/TreeController.h"
#include "localization/Translate.h"
#include "match/MainController.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

using State = InGameGuiController::State;

TurnPrompt Tell(std::string line, const Player* seat = nullptr) {
  return {.line = std::move(line), .seat = seat};
}

TurnPrompt Ask(std::string line, std::string tip = {}, std::string icon = {}) {
  return {.line = std::move(line), .awaitsPlayer = true, .tip = std::move(tip), .icon = std::move(icon)};
}

/// `prompt` with a count of the cards, and `confirm` for its line once they are picked.
TurnPrompt Counting(TurnPrompt prompt, int picked, int needed, std::string confirm) {
  // Too few cards leave the line as it is. With 2 needed, 1 picked keeps the request, 2 bring
  // `confirm`, and 3 ask for one to be put back.
  if (picked == needed) prompt.line = std::move(confirm);
  if (picked > needed) prompt.line = "Too many cards: click one to put it back"_tr;
  prompt.picked = picked;
  prompt.needed = needed;
  return prompt;
}

TurnPrompt WhileDrawing(const InGameGuiController& gui, const Game& game, std::string line) {
  // Outside a selection there is nothing to pick, so the prompt carries no count.
  if (!game.inSelection) return Tell("Drawing cards…"_tr);
  const int needed = gui.cardsToDraw;
  return Counting(
      Ask(std::move(line), "The river is the row of cards on the right."_tr, "draw"),
      game.river_->GetSelectedCount(), needed,
      ForCount(needed, "Take it, or choose differently"_tr, "Take them, or choose differently"_tr));
}

TurnPrompt WhileDiscarding(const Game& game, const Player& seat) {
  // The excess over the limit: with a limit of six, a hand of eight must lose two.
  const int needed = seat.GetCardNumber() - kHandLimit;
  return Counting(
      Ask(ForCount(needed, "Choose a card to discard"_tr, "Choose cards to discard"_tr),
          "A hand holds six cards at most."_tr, "trash"),
      game.hand->GetSelectedCount(), needed,
      ForCount(needed, "Discard it, or choose differently"_tr, "Discard them, or choose differently"_tr));
}

TurnPrompt WhileChoosingCards(const InGameGuiController& gui, const Game& game) {
  const int cards = game.hand->GetSelectedCount();
  if (gui.IsBusy()) return Tell(ForCount(cards, "Playing your card…"_tr, "Playing your cards…"_tr));
  if (gui.jokerDecision->IsActive()) return Ask("Choose the piece to place"_tr);
  const std::string earning = "Each card of one kind earns a piece, in your hand or in the river."_tr;
  if (gui.CanDrag()) {
    return Ask(ForCount(cards, "Add more cards, or play this one"_tr, "Add more cards, or play these"_tr),
               earning, "cards");
  }
  // The cards cannot be played yet: either no pair has been begun, or one is waiting for its
  // second card.
  if (game.pair == cardSpirit::none) return Ask("Choose cards from your hand"_tr, earning, "cards");
  return Ask("Complete the pair with a card of the same spirit"_tr,
             "Two cards of one spirit earn a piece of another kind."_tr, "cards");
}

// A panel whose link is empty counts as closed.
bool IsOpen(const Link<Object>& panel) { return panel && panel->IsActive(); }

TurnPrompt WhilePlacing(const InGameGuiController& gui, const Game& game) {
  // Both panels go before the busy check, so that an open choice is still asked for while the
  // interface is busy.
  if (IsOpen(gui.SpiritBranch)) return Ask("Choose who gets a common branch"_tr);
  if (IsOpen(gui.SpiritSource)) return Ask("Choose a card to keep"_tr);
  if (gui.IsBusy()) return Tell("The spirit is at work…"_tr);
  if (game.toGrow > 0) {
    if (gui.IsSelected()) return Ask("Choose a fruit or a flower first"_tr);
    // A flower that is not in the common colour is a fruit, as in VariantOf. If the tree has no
    // place for one, the player is sent to the flower instead.
    const bool fruit = game.item == cardItem::flower && !gui.GetCommonColor();
    if (fruit && game.tree->GetPlaceHolders(TipoPieza::flower, true).empty()) {
      return Ask("No bud takes your fruit: choose the flower"_tr);
    }
    return Ask("Click a glowing spot to place a piece"_tr);
  }
  return Ask(game.IsSpiritActive() ? "Click a glowing spirit, or end your turn"_tr
                                   : "All done: end your turn"_tr);
}

TurnPrompt OnOwnTurn(const InGameGuiController& gui, const Game& game, const Player& seat) {
  switch (gui.state) {
    case State::Draw: return WhileDrawing(gui, game, "Choose cards from the river"_tr);
    case State::Final: return WhileDrawing(gui, game, "Refill your hand from the river"_tr);
    case State::Spirit: return WhileDrawing(gui, game, "Choose a card from the river"_tr);
    case State::Discard: return WhileDiscarding(game, seat);
    case State::PlayItem:
    case State::PlaySpirit: return WhileChoosingCards(gui, game);
    case State::Place: return WhilePlacing(gui, game);
    case State::Grow:
      if (gui.IsBusy()) return Tell("The trunk is growing…"_tr);
      return Ask("Click the glowing top of the trunk"_tr,
                 "The trunk sprouts new branches, and you refill your hand."_tr, "grow");
    // These two have no step of their own and go on to the lines after the switch; the other
    // states have returned by then.
    case State::None:
    case State::Options: break;
  }
  if (gui.turnOver) return Tell("Passing the turn on…"_tr);
  return Ask(gui.optionsPanel->IsActive() ? "Your turn: play cards, draw or grow"_tr : "Your turn"_tr);
}

}  // namespace

TurnPrompt CurrentPrompt(const InGameGuiController& gui) {
  const MainController& hub = Hub();
  // The controllers are dereferenced below, so this test has to come first.
  if (!gui.ready || !hub.playerController || !hub.gameController) return Tell("Getting ready…"_tr);
  if (gui.victoryPanel->IsActive()) return Tell("The match is over"_tr);

  const PlayerController& seats = *hub.playerController;
  const Player& current = seats.GetCurrentPlayer();
  // A turn has begun once its seat has been announced; until then the seat is only "next".
  const bool begun = gui.announcedSeat == current.id;
  // Before the current seat is announced, an open panel is not enough: an effect must be running
  // too, or the line goes on to who is next.
  if (std::ranges::any_of(gui.enemyAction, IsOpen) && (begun || hub.inFx)) {
    // The moves on show can belong to a seat other than the current one, so the line names the
    // last player.
    const Player& mover = seats.GetPlayerByID(hub.lastPlayer);
    // Online, the local player's own record comes back and is replayed like any other.
    if (mover.id != seats.GetPlayerId()) return Tell("%P% is playing"_tr, &mover);
  }
  if (!hub.IsLocal()) return Tell(begun ? "%P% is thinking…"_tr : "%P% is next"_tr, &current);

  TurnPrompt prompt = begun ? OnOwnTurn(gui, *hub.gameController, current) : Tell("You are next"_tr);
  // The lines for the local player's turn are built without a seat, so it is filled in here for
  // all of them.
  prompt.seat = &current;
  return prompt;
}

}  // namespace commonwood
