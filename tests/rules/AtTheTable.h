/*
 * Starts a real match for each test and offers helpers to set up its cards and to click through a
 * turn. Everything is reached through the hub, so rules, interface and players are those of the
 * running match. Tests usually call Rig first, then tap cards, confirm, and wait for a state or a
 * turn.
 */
#pragma once

#include <gmock/gmock.h>

#include "board/PlayerController.h"
#include "board/cards/OrderCards.h"
#include "board/cards/river.h"
#include "board/tree/Piece.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/TreeController.h"
#include "driver/GameDriver.h"
#include "match/MainController.h"
#include "presentation/InGameGuiController.h"
#include "rules/Faces.h"
#include "rules/Game.h"

namespace commonwood {

/// A real solo match at the player's first choice, with the means to rig its cards and figures.
class AtTheTable : public testing::Test {
 protected:
  using State = InGameGuiController::State;
  // Both sides of each figure are listed, in the order that posTerra and posAqua are compared
  // with.
  enum Terra { kFaun, kDryad };
  enum Aqua { kNaiad, kPegee };

  explicit AtTheTable(int bots = 1) {
    app.StartSoloMatch(bots);
    app.WaitFor("DrawOption");
  }

  static Game& Rules() { return *Hub().gameController; }
  static InGameGuiController& Gui() { return *Hub().GamegUIController; }
  static Player& Me() { return Hub().playerController->GetPlayer(); }
  static Player& Bot() { return *Hub().playerController->enemies.at(0); }

  // The card list is emptied before its objects are destroyed, so the hand never holds destroyed
  // cards. The player's ids and the cards on show are set from the same list to keep them in step.
  static void PutInHand(const CardIds& ids) {
    for (const Link<Card>& card : std::exchange(Rules().hand->cards, {})) card->Self().Destroy();
    Rules().hand->ClearSelecteds();
    Me().hand = ids;
    for (const std::string& id : ids) Rules().AddToHand(id);
  }

  static void PutInRiver(const CardIds& ids) {
    for (const std::string& id : IdsOf(Rules().river_->cards)) Rules().RemoveFromRiver(id);
    for (const std::string& id : ids) Rules().AddtoRiver(id);
  }

  // With the defaults, cards ending in -d or -n wake no spirit, which keeps reminders out of tests
  // that aren't about them.
  void Rig(const char* hand, const char* riverCards, Terra terra = kFaun, Aqua aqua = kPegee) {
    Game& game = Rules();
    PutInHand(Ids(Faces(hand)));
    PutInRiver(Ids(Faces(riverCards)));
    // A figure has two sides, so one turn is enough to reach the other.
    if (game.posTerra != terra) game.NextTerra();
    if (game.posAqua != aqua) game.NextAqua();
    // The options look at the cards when they are shown.
    Gui().optionsPanel->SetActive(false);
    Gui().optionsPanel->SetActive(true);
    app.Run(3);
  }

  template <class Row>
  void Tap(const Row& row, const char* names) {
    for (const CardFace& face : Faces(names)) {
      app.Run(0.5F);
      // The card must be in the row, since the search result is used unchecked. It finds the first
      // card with that id, so naming a card twice clicks the same one again.
      app.Click((*std::ranges::find(row.cards, face.id, [](const auto& card) { return card->id; }))->Self());
    }
  }
  void TapHand(const char* names) { Tap(*Rules().hand, names); }
  void TapRiver(const char* names) { Tap(*Rules().river_, names); }

  void Await(State state) {
    // A failed assertion leaves only this helper; the test itself goes on.
    ASSERT_TRUE(app.RunUntil([state] { return Gui().state == state; }));
  }

  void ConfirmPlay() {
    app.Click("ToPlaceButton");
    Await(State::Place);
    app.Run(3);
  }

  void UseNaiad(const char* riverCard) {
    // The naiad has a second button for the zoomed view, and only one of them can be clicked.
    app.Click(app.CanClick("NaiadButton") ? "NaiadButton" : "NaiadZoomButton");
    Await(State::Spirit);
    app.Run(2);
    TapRiver(riverCard);
    app.Click("DrawButton");
    // Her figure turns over when the power is spent, so this needs kNaiad to be showing at the
    // start.
    ASSERT_TRUE(app.RunUntil([] { return Rules().posAqua == kPegee; }));
    app.Run(3);
  }

  void AwaitTurnOf(const Player& seat) {
    ASSERT_TRUE(app.RunUntil([&seat] { return Hub().currentPlayer == seat.id; }, 120));
  }

  /// The bot plays now, in the player's stead.
  void LetBotPlay(const char* hand) {
    Bot().hand = Ids(Faces(hand));
    Gui().optionsPanel->SetActive(false);
    Hub().DoTurno(Bot().id, false);
    AwaitTurnOf(Me());
  }

  /// Puts common pieces of one kind on the first free slots.
  static void Grow(TipoPieza kind, int count) {
    for (int i = 0; i < count; ++i) {
      // The free slots are asked for anew each time, because the piece just set has taken one.
      // With none left, at(0) throws.
      Rules().tree->SetPiece(*Rules().tree->GetPlaceHolders(kind, false).at(0), PlayerColor::none, true);
    }
    Rules().StorePieces();
  }

  driver::GameDriver app;
};

}  // namespace commonwood
