// The hub's side of the turns on their way to the server: it sends them, hands the server's answers to the
// outbox, which settles them, and tells the player what the outbox says they are to hear.

#include "board/PlayerController.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/Notices.h"
#include "online/MsgSender.h"
#include "online/SocketsController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

/// How long the menu waits for a first connection before it tells of the turns that an earlier run kept.
constexpr float kFirstConnectionWait = 3;
/// How often it looks for that connection.
constexpr float kLookSeconds = 0.5F;

/// Sends again the turns kept for all matches but those `listed`.
void SendKeptTurns(Outbox& outbox, const std::vector<int>& listed, fmt::format_string<const int&> line) {
  for (const auto& [match, turn] : outbox.Turns()) {
    if (std::ranges::find(listed, match) != listed.end()) continue;
    Log(line, match);
    Server().UpdateMatch(turn.data, turn.turno, turn.version, match);
  }
}

}  // namespace

void MainController::TurnEnded() {
  if (!inMultiplayer || online.over || online.ended || matchId < 0 || !IsLocal() || !online.turnTaken) return;
  // The end of the turn is still to play out: the cards on their way into the hand, the river's refill and
  // the next seat. All of it is settled now, so that the turn can be kept as the player ended it.
  const std::vector<std::string> refill = gameController->DecideRefill();
  MatchData record = *GenerateGameData();
  auto own = std::make_shared<Player>(*record.players.back());
  for (const std::string& card : gameController->CardsOnTheirWay()) own->AddCard(card);
  record.players.back() = own;
  record.river.insert(record.river.end(), refill.begin(), refill.end());
  const bool over = MatchIsOver();
  if (!over) record.currentPlayer = playerController->GetNextPlayer(currentPlayer);
  online.ended = {MsgSender::Serialize(record), record.currentPlayer, version + 1, over};
  Log("The turn of match {} is kept as it ended, at version {}", matchId, version + 1);
  saveController->outbox.Keep(matchId, *online.ended);
  // It goes now as it is kept: the server and the other devices needn't wait for the end to play out.
  online.unconfirmed = online.ended;
  online.silence = 0;
  SendUpload();
}

Routine MainController::TellTurnsKeptBefore() {
  // The run that kept them may have closed before its notice could be seen. Without a key they can't be sent
  // from here: the next key proves another player.
  if (!SocketsController::instance || !Server().HasKey()) co_return;
  std::vector<int> matches;
  for (const auto& [match, turn] : saveController->outbox.Turns()) matches.push_back(match);
  for (float waited = 0; waited < kFirstConnectionWait; waited += kLookSeconds) {
    if (matches.empty() || ServerReachable()) co_return;
    co_await Seconds(kLookSeconds);
  }
  if (ServerReachable() || !notices) co_return;
  // Those settled meanwhile no longer wait.
  for (const int match : matches) {
    if (saveController->outbox.Holds(match)) notices->TurnKept(match);
  }
}

void MainController::SendUnsentTurns() {
  // The poll sends the match's own; and the refusal of another's would read as the end of this one.
  if (!inMultiplayer) SendKeptTurns(saveController->outbox, {}, "Sending the turn kept for match {}");
}

void MainController::AskAboutTurnsOutside(const std::vector<int>& matches) {
  // The server no longer has the player in the others. Only its answer to each says whether it took the turn
  // before it let them go.
  if (!inMultiplayer)
    SendKeptTurns(saveController->outbox, matches,
                  "Asking about the turn kept for match {}, which the player is no longer listed in");
}

void MainController::Settled(int match, const Outbox::Outcome& outcome) {
  // What was told of its keeping no longer holds.
  if (outcome.settled && notices) notices->TurnSettled(match);
  if (outcome.news) Tell({*outcome.news, match});
}

void MainController::Tell(const Outbox::Notice& notice) {
  saveController->outbox.Owe(notice);
  Show(notice);
}

void MainController::Show(const Outbox::Notice& notice) {
  if (!notices) return;
  auto told = [notice] {
    if (MainController::Instance) Hub().saveController->outbox.Told(notice);
  };
  switch (notice.news) {
    case Outbox::News::Dropped: return notices->TurnNotSent(notice.match, std::move(told));
    case Outbox::News::SeatLetGo:
      return notices->SeatLetGo(notice.match, /*overABot=*/false, std::move(told));
    case Outbox::News::SeatLetGoOverABot:
      return notices->SeatLetGo(notice.match, /*overABot=*/true, std::move(told));
    case Outbox::News::CountedThenLetGo:
      return notices->TurnCounted(notice.match, /*ended=*/false, std::move(told));
    case Outbox::News::CountedAndOver:
      return notices->TurnCounted(notice.match, /*ended=*/true, std::move(told));
    case Outbox::News::HandedOver: return notices->NewPlayer(std::move(told));
    case Outbox::News::SetAside: return notices->SaveSetAside(std::move(told));
  }
}

void MainController::TellUntold() {
  for (const Outbox::Notice& notice : saveController->outbox.Untold()) Show(notice);
}

}  // namespace commonwood
