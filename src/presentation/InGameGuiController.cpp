// The phases of a turn, and what begins and ends one.
#include "presentation/InGameGuiController.h"

#include "board/PlayerController.h"
#include "board/cards/OrderCards.h"
#include "match/MainController.h"
#include "presentation/DinamicText.h"
#include "presentation/EnemyGuiController.h"
#include "presentation/InputController.h"
#include "presentation/TimeOutGUI.h"
#include "rules/Deck.h"
#include "rules/Game.h"
#include "tutorial/TutorialController.h"

namespace commonwood {
namespace {

constexpr float kBannerSeconds = 2;

Routine ShowBanner(Link<Object> banner) {
  banner->SetActive(true);
  co_await Seconds(kBannerSeconds);
  banner->SetActive(false);
}

}  // namespace

void InGameGuiController::Awake() {
  // Without a hub there is no match to join, and the Hub() calls below would have nothing to
  // return.
  if (!MainController::Instance) return;
  MainController& hub = Hub();
  hub.SetGUIController(*this);
  // Both flags must be unset to skip the connection events; either one alone is enough to listen.
  if (!hub.movileMultiplayer && !hub.inMultiplayer) return;
  hub.disconnected.AddListener(*this, [this] { ShowDisconnected(); });
  hub.connectedAct.AddListener(*this, [this] { errorPanels[kLostConnection]->SetActive(false); });
  hub.disconnectedButton.AddListener(*this, [this] { ExitToMainMenu(); });
  hub.disconnectedButton.AddListener(*this, [this] { CleanAll(); });
}

void InGameGuiController::Init() { StartRoutine(Initialize()); }

void InGameGuiController::InitTutorial() { BindSeats(); }

Routine InGameGuiController::Initialize() {
  co_await EndOfFrame();
  // BindSeats dereferences the player controller and reads its seats, so binding waits until that
  // controller exists and reports ready.
  co_await Until([] { return Hub().playerController && Hub().playerController->ready; });
  Log("linkeando");
  BindSeats();
  ready = true;
}

void InGameGuiController::BindSeats() {
  PlayerController& seats = *Hub().playerController;
  const std::vector<PlayerPtr>& opponents = seats.GetEnemies();
  // Panels take the opponents in the order GetEnemies gives them, and the surplus is disabled:
  // with three panels and two opponents, panels 0 and 1 are bound and panel 2 goes.
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    if (i < opponents.size()) {
      enemies[i]->SetPlayerRef(opponents[i]);
    } else {
      enemies[i]->Disable(true);
    }
  }
  player->SetPlayerRef(seats.player);
}

EnemyGuiController& InGameGuiController::GetPlayer(const std::string& id) const {
  const auto found = std::ranges::find_if(enemies, [&id](const auto& panel) { return panel->Shows(id); });
  return found == enemies.end() ? *player : **found;
}

Object* InGameGuiController::GetItemPosition() const {
  return player->GetItemPosition(Hub().gameController->item);
}

void InGameGuiController::UpdateCurrentPlayer(const std::string& currentPlayer) {
  announcedSeat = currentPlayer;
  // Cleared for each new seat, because Timmer reads it to tell whether the turn it limits has
  // already ended.
  turnOver = false;
  for (const auto& panel : enemies) panel->SetCurrent(currentPlayer);
  player->SetCurrent(currentPlayer);
  ShowEnemyPlaying(false);
}

void InGameGuiController::DoTurn() {
  if (Hub().tutorialController) return;
  timmer.Stop();
  StartRoutine(TurnCoroutine());
}

Routine InGameGuiController::TurnCoroutine() {
  InputController& input = *Hub().inputController;
  input.TreeZoom(false);
  // CancelInput clears `zoom`, so it has to come before SetZoom, which allows pinching again. The
  // false passed there only leaves `dragging` as it is, so panning stays off.
  input.CancelInput();
  input.SetZoom(false);
  co_await ShowBanner(yourTurn);
  // The options wait for the banner to go, so the player cannot choose an action during its two
  // seconds.
  optionsPanel->SetActive(true);
}

void InGameGuiController::EnemyTurn(const Player& /*p*/) { StartRoutine(EnemyTurnCoroutine()); }

void InGameGuiController::EnemyLeave(const Player& /*p*/) { StartRoutine(EnemyLeaveCoroutine()); }

Routine InGameGuiController::EnemyTurnCoroutine() { return ShowBanner(enemyTurn); }

Routine InGameGuiController::EnemyLeaveCoroutine() { return ShowBanner(enemyLeave); }

void InGameGuiController::ShowEnemyPlaying(bool v) {
  if (v) LogError("me activan!!");
  SetActive(enemyAction, v);
  SetActive(enemyActionReverse, !v);
}

// Every change of phase goes with a fresh `committed`; setting `state` alone would carry the last
// phase's confirmation into the new one.
void InGameGuiController::Enter(State next) {
  state = next;
  committed = false;
}

// Each step stores its phase first: what it calls may ask for the next step before it returns.
void InGameGuiController::NextAction() {
  MainController& hub = Hub();
  switch (state) {
    case State::Draw:
      Enter(State::Discard);
      if (hub.tutorialController) {
        hub.tutorialController->ToDiscard();
      } else {
        hub.DiscardCardAction();
      }
      break;
    case State::Grow:
      Enter(State::Final);
      // Refills the hand to the limit: were kHandLimit 6, a hand of 4 would draw 2. The count is
      // taken here, after the phase's cards have been spent.
      cardsToDraw = kHandLimit - hub.playerController->GetPlayer().GetCardNumber();
      hub.gameController->DrawCardAction(cardsToDraw);
      DisableBacks(false);
      break;
    case State::PlayItem: BeginPlacing(); break;
    case State::Place:
      Enter(State::None);
      for (const auto& panel : enemies) panel->Show();
      ToNextPlayer();
      break;
    case State::Discard:
    case State::Final:
      Enter(State::None);
      ToNextPlayer();
      break;
    case State::Spirit:
      // Returns to the phase that SetSpiritFase saved, with its confirmation cleared, so that
      // phase goes on from where the draw interrupted it.
      Enter(last);
      StopSpirit();
      break;
    // In these phases a call changes nothing; the player's choice moves them on, not the rules.
    case State::None:
    case State::Options:
    case State::PlaySpirit: break;
  }
}

void InGameGuiController::BeginPlacing() {
  Enter(State::Place);
  SetActive({toSpiritButton, toPlaceButton, PlayItemPanel, PlaySpiritPanel}, false);
  if (Hub().tutorialController) return;
  // SetZoom allows pinching, then DoZoom moves to the close view and turns panning on. The
  // tutorial has returned before this and keeps its camera and the opponents' panels.
  Hub().inputController->SetZoom(false);
  Hub().inputController->DoZoom(true);
  for (const auto& panel : enemies) panel->Hide();
}

void InGameGuiController::SetSpiritFase() {
  // Saved before Enter overwrites `state`; in the other order `last` would hold Spirit and the
  // interrupted phase would be lost.
  last = state;
  cardsToDraw = 1;
  Enter(State::Spirit);
}

void InGameGuiController::ToNextPlayer() {
  // Set before the hub is told, so whatever TurnEnded sets off already finds the turn marked as
  // over.
  turnOver = true;
  Hub().TurnEnded();
  timeOut->Stop();
  timmer.Stop();
  StartRoutine(ToNextPlayerCoroutine());
}

bool InGameGuiController::DrawEndsTurn(int drawn) const {
  if (state == State::Final) return true;
  // With no excess after the draw there is nothing to discard and the turn ends; an excess of 1 or
  // more leads on to the Discard phase instead.
  return state == State::Draw && Hub().gameController->HandExcess(drawn) <= 0;
}

Routine InGameGuiController::ToNextPlayerCoroutine() {
  SetActive(panels, false);
  co_await Seconds(1);
  co_await ShowBanner(yourTurnEnd);
  co_await Seconds(2);
  // The next seat starts about five seconds after the turn ends: one of pause, two of banner and
  // two more of pause.
  Hub().NextPlayer();
  DisableBacks(true);
}

Routine InGameGuiController::Timmer() {
  const float limit = timeToEnd * 60;
  // With the defaults the limit is 2 * 60 = 120 seconds: 99 pass unseen, then the ring runs for
  // 21. The minimum keeps the first wait from going negative: a limit of 15 seconds waits 0 and
  // shows the ring for all 15.
  const float lastSeconds = std::min(limit, endTimePopUp);
  co_await Seconds(limit - lastSeconds);
  timeOut->StartTimeOut(lastSeconds);
  co_await Seconds(lastSeconds);

  Game& game = *Hub().gameController;
  // Discard and Final are the phases that settle the hand's size, so the rules finish them on the
  // player's behalf. In other phases the action is dropped below.
  if (state == State::Discard) {
    Log("descarto hasta tener 6");
    game.DiscardUpToSix();
  } else if (state == State::Final) {
    Log("Robo hasta tener 6");
    game.DrawCardUpToSix();
  }
  StopSpirit();
  game.DisableSpirits(false);
  AbandonAction();
  optionsPanel->SetActive(false);
  // With the phase at None, a NextAction that arrives late does nothing.
  Enter(State::None);
  // A draw that finds nothing to take has ended the turn already, and a second end would pass over a seat.
  if (!turnOver) ToNextPlayer();
}

void InGameGuiController::ShowVictory() {
  ShowEnemyPlaying(false);
  victoryPanel->SetActive(true);
  // Cards are drawn by the card camera alone, so turning it off keeps them out of the victory
  // screen.
  Hub().inputController->DisableCardCamera();
}

}  // namespace commonwood
