// Keeping an online match in step with the server: uploads, the poll, and the answers to both.
// Any of these messages may be lost, late or doubled. OnlineMatch.h has the idea.

#include <limits>

#include "board/PlayerController.h"
#include "match/MainController.h"
#include "match/RecordChanges.h"
#include "match/SaveController.h"
#include "menus/Notices.h"
#include "online/MsgSender.h"
#include "online/SocketsController.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

constexpr float kPollSeconds = 2.5F;

/// A replay adds pieces and changes what other seats hold; it takes no piece away and deals this seat no
/// card.
bool CanReplay(const MatchData& live, const MatchData& record, const std::string& localSeat) {
  const auto keepsSeat = [&](const PlayerPtr& seat) { return record.FindSeat(seat->id) != nullptr; };
  return live.players.size() == record.players.size() && std::ranges::all_of(live.players, keepsSeat) &&
         NewPieces(record, live).empty() &&
         std::ranges::is_permutation(live.FindSeat(localSeat)->hand, record.FindSeat(localSeat)->hand);
}

/// This device has been told that the server let that player go, and so names another owner from then on.
bool HasLeft(const PlayerController& seats, const std::string& id) {
  const auto seat = std::ranges::find(seats.enemies, id, &Player::id);
  return seat != seats.enemies.end() && (*seat)->isBot && !(*seat)->isBotInOrigin;
}

}  // namespace

void MainController::CreateOnlineMatch() {
  std::vector<std::string> humans;
  for (const PlayerPtr& seat : playerController->GetPlayers()) {
    if (seat->isBot || seat->isBotInOrigin) {
      LogError("Es bot{}", seat->id);
    } else {
      humans.push_back(seat->id);
    }
  }
  std::string data = MsgSender::Serialize(*GenerateGameData());
  ++version;
  StartRoutine(AskForMatchId(std::move(data), std::move(humans)));
}

Routine MainController::AskForMatchId(std::string data, std::vector<std::string> humans) {
  // The server answers the same request with the same id.
  for (float waited = 0; matchId == -1; waited += kPollSeconds) {
    if (waited >= timeOutConnection) co_return BackToMainmenu(true);
    Server().CreateNewMatch(data, currentPlayer, version, humans);
    co_await Seconds(kPollSeconds);
  }
}

void MainController::JoinMatch(int id, const std::string& firstSeat) {
  matchId = id;
  currentPlayer = firstSeat;
  Server().CreateUserInMatch(friendId, matchId, friendId);
  // A change in the room that crossed the owner's start has stopped this countdown, but the cards are dealt.
  if (InLobby() && !toGame) ToGame();
  if (online.listening) SaveGame();
}

void MainController::UploadRecord() {
  // The local player's turn has been kept and sent since they ended it; a bot's, or the first record, is made
  // now.
  if (std::optional<OnlineMatch::Upload> ended = std::exchange(online.ended, std::nullopt);
      ended && ended->version == version + 1) {
    online.unconfirmed = std::move(ended);
    if (online.unconfirmed->turno != currentPlayer)
      LogError("The turn of match {} played out otherwise than it was kept", matchId);
  } else {
    online.unconfirmed = {MsgSender::Serialize(*GenerateGameData()), currentPlayer, version + 1,
                          MatchIsOver(), /*forBot=*/true};
    // Kept before it goes: a device that is left without a connection, or killed, sends it when it can.
    saveController->outbox.Keep(matchId, *online.unconfirmed);
  }
  ++version;
  online.silence = 0;
  if (!online.Answered()) SendUpload();
  if (std::optional<OnlineMatch::Record> held = std::exchange(online.heldBack, std::nullopt))
    ProcessDataNodeJsAction(held->version, held->data, held->sender, held->owner);
}

void MainController::SendUpload() {
  const OnlineMatch::Upload& turn = *online.unconfirmed;
  Server().UpdateMatch(turn.data, turn.turno, turn.version, matchId);
}

Routine MainController::FriendGameUpdate() {
  online.listening = true;
  co_await Seconds(1);
  while (inMultiplayer && !online.over) {
    if (online.silence >= timeOutConnection) co_return EndSilentMatch();
    co_await Seconds(kPollSeconds);
    if (!online.over) Poll();
  }
}

bool MainController::TurnOnItsWay() const {
  if (!inMultiplayer || online.over) return false;
  return online.ended || online.unconfirmed;
}

void MainController::Poll() {
  const bool asks = matchId != -1 && (online.unconfirmed || !activePlayer);
  // Without a connection the player has been told, and may wait for as long as they like.
  if (matchId == -1 || (asks && Server().connected())) online.silence += kPollSeconds;

  if (!asks) {
    Log("No se actualiza");
    // In the player's own turn, only whether the server still seats them: it may have let the seat go.
    if (matchId != -1 && Server().connected()) {
      Log("Asking whether match {} still seats the player", matchId);
      Server().CheckBots(matchId);
    }
  } else if (online.unconfirmed && !online.Answered()) {
    SendUpload();
    Server().GetMatch(matchId);
  } else if (online.unconfirmed) {
    Log("The server has the turn of match {}, which still plays out here", matchId);
  } else if (restart) {
    Server().GetMatch(matchId);
  } else {
    Server().CheckBots(matchId);
    Log("Buscando si se actualiza");
  }
}

void MainController::ProcessParticipants(const std::optional<std::vector<std::string>>& ids) {
  if (online.over || online.unconfirmed || matchId == -1) return;
  online.silence = 0;
  if (ids) {
    for (const PlayerPtr& seat : playerController->GetEnemies()) {
      if (std::ranges::find(*ids, seat->id) == ids->end()) seat->SetBot();
    }
    ready = true;
  }
  if (!StartDueTurn() && !activePlayer) Server().GetMatch(matchId);
}

bool MainController::StartDueTurn() {
  if (lastVersion < 0 || procesando || Parsing || online.turnTaken) return false;
  activePlayer = IsLocal();
  if (!activePlayer && !(ImOwner() && playerController->GetCurrentPlayer().IsBot())) return false;
  Parsing = true;
  // The record that named this seat has announced it already.
  DoTurno(currentPlayer, /*leave=*/true);
  return true;
}

void MainController::ProcessDataNodeJsAction(int recordVersion, const std::string& data,
                                             const std::string& sender, const std::string& owner) {
  Log("version: {} turno: {}", recordVersion, sender);
  // Whoever plays next sends the version after it, and there is none.
  if (recordVersion == std::numeric_limits<int>::max())
    return LogError("Dropped a match record: no version can follow {}", recordVersion);
  if (recordVersion >= 0) SettleUnsentTurn(recordVersion, data);
  if (!online.listening || online.over || matchId == -1) return;
  std::optional<MatchData> record = ReadRecord(data);
  if (!record) return;
  // The record with which a match is created was written before the match had an id.
  if (record->ID != (recordVersion < 0 ? -1 : matchId))
    return Log("Ignored a record of match {}", record->ID);
  if (record->currentPlayer != sender)
    return LogError("Dropped a match record: it gives the turn to two seats");

  // A late copy from before an owner left would make them the owner again.
  if (!HasLeft(*playerController, owner)) roomId = owner;
  if (!online.unconfirmed) online.silence = 0;
  if (online.ended && recordVersion >= online.ended->version) {
    // The server has the turn that is still playing out here, or has gone on without it.
    if (!online.heldBack || recordVersion >= online.heldBack->version)
      online.heldBack = {recordVersion, data, sender, owner};
    return;
  }
  if (procesando) return;
  if (recordVersion < 0) {
    if (lastVersion >= 0 || online.unconfirmed) return;
    version = recordVersion;
    if (ImOwner()) procesando = StartRoutine(FinishSetUp(std::move(*record)));
  } else if (recordVersion > lastVersion &&
             (!online.unconfirmed || recordVersion >= online.unconfirmed->version)) {
    procesando = StartRoutine(FollowRecord(recordVersion, std::move(*record)));
  }
}

void MainController::MatchRefused(int match, const std::string& player, std::optional<int> taken) {
  const bool playing = online.listening && !online.over && matchId != -1;
  if (!playing || (match != -1 && match != matchId)) {
    // Sent from the menu, a turn kept for that match: the server no longer has this player in it. A server
    // that doesn't say whom the key proves as it connects lets a save from another device send its player's
    // turns first: those are kept aside, not dropped.
    if (match == -1) return;
    if (player != friendId) return Log("The turn kept for match {} was refused to another player", match);
    return Settled(match, saveController->outbox.Refused(match, taken));
  }
  if (match != -1 && player != friendId) {
    // The key proves another account now. The match and its turn stay with the player who played them, and
    // go aside with the rest of their save once they have left it.
    LogWarning("The server refused match {} to {}, whom the key proves now", matchId, player);
    if (!idAfterMatch) idAfterMatch = player;
    return BackToMainmenu(false);
  }
  LogWarning("The server no longer keeps match {} for this player", matchId);
  // The server answered at once: this is no lost connection. A turn that waited on this device from before
  // the match was opened is told as such; otherwise the seat was let go while the player was in the match.
  const bool waited = online.unconfirmed && !online.turnTaken;
  const Outbox::Outcome outcome = saveController->outbox.Refused(
      matchId, taken, waited ? Outbox::News::Dropped : Outbox::News::SeatLetGo);
  // With nothing kept, the server waited for the turn of the seat named last: a bot's is this device's to
  // play.
  const Player* seat = playerController ? playerController->GetSeat(currentPlayer).get() : nullptr;
  const bool botsTurn = ImOwner() && seat && seat->IsBot();
  const Outbox::News news = botsTurn ? Outbox::News::SeatLetGoOverABot : Outbox::News::SeatLetGo;
  Settled(matchId, outcome.news ? outcome : Outbox::Outcome{.news = news});
  BackToMainmenu(false);
}

void MainController::EndSilentMatch() {
  // A turn on its way is kept on the device, and goes with the next connection or opening of the match:
  // "try again" would ask the player for it once more. One who is leaving, or has left in this very frame
  // by quitting, is told so as they go.
  const bool kept = matchId >= 0 && saveController->outbox.Holds(matchId);
  if (kept && !leaving && !App().IsQuitting() && notices) notices->TurnKept(matchId);
  BackToMainmenu(!kept);
}

void MainController::SettleUnsentTurn(int recordVersion, const std::string& data) {
  if (saveController->outbox.Empty()) return;
  int match = -1;
  try {
    match = MsgSender::DeserializeData(data).value_or(MatchData()).ID;
  } catch (const CodecError&) {
    return;
  }
  Settled(match, saveController->outbox.Heard(match, recordVersion, data));
}

Routine MainController::FinishSetUp(MatchData record) {
  restart = true;
  ApplyRecord(record);
  currentPlayer = record.currentPlayer;
  co_await While([this] { return inFx; });
  gameController->LoadCards();
  co_await Until([this] { return gameController->ready; });
  ready = true;
  UploadRecord();
}

Routine MainController::FollowRecord(int recordVersion, MatchData record) {
  lastVersion = recordVersion;
  if (Parsing) co_await While([this] { return Parsing; });

  const bool firstView = playerController->GetEnemies().empty();
  const bool overtaken = online.turnTaken && !online.unconfirmed;
  if (!firstView && (overtaken || !CanReplay(*GenerateGameData(), record, friendId))) co_return Rejoin();

  Parsing = true;
  online = {.listening = true};
  // Also for a guest whom the server has made the owner before it ever saw the match.
  restart = firstView;
  ApplyRecord(record);
  version = recordVersion;
  currentPlayer = record.currentPlayer;
  if (restart) {
    Server().CheckBots(matchId);
    Parsing = false;
    co_return;
  }

  ready = true;
  if (firstView) SaveGame();
  activePlayer = IsLocal();
  if (MatchIsOver()) {
    co_await FinishMatch();
  } else {
    DoTurno(currentPlayer, false);
    co_await While([this] { return Parsing; });
  }
}

Routine MainController::FinishMatch() {
  online.over = true;
  co_await While([this] { return inFx; });
  EndMatch();
  Parsing = false;
  // This tells the server that it need not keep the match for this device any longer.
  Server().GetMatch(matchId);
}

void MainController::Rejoin() {
  LogWarning("Out of step with match {}: starting over from its record", matchId);
  StopAllRoutines();
  activePlayer = false;
  restart = true;
  ToGame();
}

}  // namespace commonwood
