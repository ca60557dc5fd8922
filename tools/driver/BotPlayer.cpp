/*
 * Waits until the options panel shows in a local turn, closes it and lets DoTurn play the seat,
 * then matches the cards on the screen to the seat's hand.
 */
#include "driver/BotPlayer.h"

#include "board/PlayerController.h"
#include "board/cards/OrderCards.h"
#include "match/MainController.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"

namespace driver {

using namespace commonwood;

namespace {

/// A bot has no hand on the screen, so it leaves the view behind.
void ShowHand(Game& game, const CardIds& cards) {
  if (IdsOf(game.hand->cards) == cards) return;
  // The list is emptied before its cards are destroyed, so AddToHand starts from none.
  for (const Link<Card>& card : std::exchange(game.hand->cards, {})) card->Self().Destroy();
  for (const std::string& id : cards) game.AddToHand(id);
}

}  // namespace

void BotPlayer::Act() {
  driver.Run(0.5F);
  MainController& hub = Hub();
  if (!hub.gameController || !hub.IsLocal()) return;

  Player& seat = hub.playerController->GetPlayer();
  if (Object& options = *hub.GamegUIController->optionsPanel; options.IsShown()) {
    // Hidden first, so that the next Act doesn't take the same panel for a new turn.
    options.SetActive(false);
    hub.gameController->DoTurn(seat);
  }
  ShowHand(*hub.gameController, seat.hand);
}

}  // namespace driver
