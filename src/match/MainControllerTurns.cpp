#include "board/PlayerController.h"
#include "board/cards/Card.h"
#include "board/cards/OrderCards.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "online/TextValues.h"
#include "presentation/InGameGuiController.h"
#include "presentation/InputController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

/// Makes the seat's list hold the cards that the player sees, keeping its order.
void MatchHandToView(Player& seat, CardIds shown) {
  std::erase_if(seat.hand, [&shown](const std::string& id) {
    const auto view = std::ranges::find(shown, id);
    if (view == shown.end()) return true;
    shown.erase(view);
    return false;
  });
  for (std::string& id : shown) seat.AddCard(std::move(id));
}

}  // namespace

// Starting a match.

void MainController::ToGame() {
  inMultiplayer = withFriends;
  if (withFriends) saveGame = true;
  procesando = {};
  lastVersion = -2;
  if (!restart) version = -2;
  if (!withFriends) {
    // The lobby's other members are played here, as bots. A store's lobby can hold more than the table.
    EnemyBots = std::min(EnemyBots + playersNum, kMaxSeats - 1);
    gameId = -1;
    matchId = -2;
  }
  StartGame();
}

void MainController::StartGame() {
  ForgetMatchScene();
  ShowLoading(true);
  LoadScene(kMatchScene);
  StartRoutine(WaitingReady());
}

Routine MainController::WaitingReady() {
  ready = false;
  LogError("Test if in multiplayer");
  if (restart && !inMultiplayer) CountStoredSeats();
  co_await Until([this] { return playerController && GamegUIController && gameController; });

  if (!restart) {
    co_await SetUpNewMatch();
  } else if (!inMultiplayer) {
    ResumeOffline();
  }
  // A resumed online match gets its record from the poll, which first sends a turn that was kept for it.
  if (inMultiplayer && restart) {
    const std::map<int, OnlineMatch::Upload> kept = saveController->outbox.Turns();
    if (const auto turn = kept.find(matchId); turn != kept.end()) online.unconfirmed = turn->second;
  }
  if (inMultiplayer) StartRoutine(FriendGameUpdate());
}

// A record that was never ready starts as a new match between the same seats.
void MainController::CountStoredSeats() {
  restart = ready = currentData.ready;
  EnemyBots = 0;
  for (const PlayerPtr& seat : currentData.players) {
    if (!seat->isBotInOrigin) players.push_back(seat);
    if (seat->isBotInOrigin || seat->isBot) ++EnemyBots;
  }
}

void MainController::ResumeOffline() {
  if (!ParseGameData(currentData)) return BackToMainmenu(false);
  if (MatchIsOver()) {
    EndMatch();
    Parsing = false;
  } else {
    DoTurno(currentPlayer, false);
  }
}

Routine MainController::SetUpNewMatch() {
  if (IsHost()) gameController->Init();
  playerController->Init();
  GamegUIController->Init();
  co_await Until([this] { return playerController->ready; });

  if (saveGame) {
    if (inMultiplayer && ImOwner()) CreateOnlineMatch();
    SaveGame();
  }
  // A guest's loading screen stays until the first record starts a turn.
  if (IsHost()) {
    co_await Seconds(0.5F);
    ShowLoading(false);
  }
  co_await Until([this] { return GamegUIController->ready && gameController->ready; });
  if (IsHost() && !tutorialController) gameController->LoadCards();
  co_await Until([this] { return gameController->ready; });
  co_await Seconds(1);

  if (!inMultiplayer) {
    if (IsLocal()) DoTurno(currentPlayer, false);
  } else if (ImOwner()) {
    // Every device, this one too, starts the first turn when the record comes back.
    co_await Until([this] { return matchId != -1; });
    activePlayer = true;
    UploadRecord();
  }
  if (IsHost()) ready = true;
  if (saveGame) {
    Log("WEE");
    SaveGame();
  }
}

// The start of a turn.

bool MainController::IsLocal() const {
  return playerController && currentPlayer == playerController->GetPlayerId();
}

void MainController::DoTurno(const std::string& id, bool leave) {
  ShowLoading(false);
  currentPlayer = id;
  StartRoutine(DoTurn(leave));
}

Routine MainController::DoTurn(bool leave) {
  co_await While([this] { return inFx; });
  gameController->StorePieces();
  co_await Seconds(0.5F);
  co_await While([this] { return fx > 0; });
  co_await Seconds(inMultiplayer ? 4.5F : 1.5F);

  GamegUIController->UpdateCurrentPlayer(currentPlayer);
  if (!inMultiplayer || playerController->GetCurrentPlayer().isBot) lastPlayer = currentPlayer;
  co_await EndOfFrame();
  turnStarting.Invoke();
  if (IsLocal()) {
    BeginLocalTurn();
  } else {
    BeginOtherTurn(leave);
  }
  Parsing = false;
}

void MainController::BeginLocalTurn() {
  online.turnTaken = true;
  inputController->CancelInput();
  inputController->DoZoom(false);
  gameController->ShowTreeZoomHighlight(false);
  MatchHandToView(playerController->GetPlayer(), IdsOf(gameController->hand->cards));
  GamegUIController->DoTurn();
}

// A human opponent's turn isn't played here: it arrives as a record.
void MainController::BeginOtherTurn(bool leave) {
  Player& seat = playerController->GetCurrentPlayer();
  inputController->EnableTreeButton();
  inputController->SetZoom(false);
  if (!leave) GamegUIController->EnemyTurn(seat);
  Log("owner: {} enemigo es IA {}", FlagText(ImOwner()), FlagText(seat.IsBot()));
  if (inMultiplayer && !(ImOwner() && seat.IsBot())) return;
  online.turnTaken = true;
  gameController->DoTurn(seat);
}

// The end of a turn.

void MainController::NextPlayer() { StartRoutine(NextPlayerCoroutine()); }

Routine MainController::NextPlayerCoroutine() {
  gameController->LoadCards();
  co_await Until([this] { return gameController->ready; });
  LogError("Enviando");

  if (MatchIsOver()) {
    if (!playerController->GetWinner()) LogWarning("Es un empate");
    co_return inMultiplayer ? UploadRecord() : EndMatch();
  }

  Log("Turno de :{}", playerController->GetCurrentPlayer().turno);
  currentPlayer = playerController->GetNextPlayer(currentPlayer);
  Log("pasamos a :{}", playerController->GetCurrentPlayer().turno);
  if (inMultiplayer) {
    UploadRecord();
  } else {
    StartRoutine(DoTurn(false));
  }
  SaveGame();
}

bool MainController::MatchIsOver() const {
  return playerController->GetWinner() || gameController->GetPlaceHolders(TipoPieza::branch) == 0;
}

void MainController::EndMatch() {
  GamegUIController->ShowVictory();
  // Otherwise `slotSelected` is left over, and holds some other match.
  const bool occupiesSlot = inMultiplayer || !currentData.empty;
  if (occupiesSlot) RemoveGame(slotSelected);
}

}  // namespace commonwood
