// Turns that this device has ended and the server may not have yet. Each is kept in the save store from the
// moment it is sent until a record of its match shows the server's answer: the turn itself, or a match that
// went on without it.

#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/Notices.h"
#include "online/MsgSender.h"
#include "online/SocketsController.h"

namespace commonwood {
namespace {

/// How long the menu waits for a first connection before it tells of the turns that an earlier run kept.
constexpr float kFirstConnectionWait = 3;
/// How often it looks for that connection.
constexpr float kLookSeconds = 0.5F;

}  // namespace

Routine MainController::TellTurnsKeptBefore() {
  // The run that kept them may have closed before its notice could be seen.
  std::vector<int> matches;
  for (const auto& [match, turn] : saveController->UnsentTurns()) matches.push_back(match);
  for (float waited = 0; waited < kFirstConnectionWait; waited += kLookSeconds) {
    if (matches.empty() || ServerReachable()) co_return;
    co_await Seconds(kLookSeconds);
  }
  if (ServerReachable() || !notices) co_return;
  // Those settled meanwhile no longer wait.
  const std::map<int, OnlineMatch::Upload> kept = saveController->UnsentTurns();
  for (const int match : matches) {
    if (kept.contains(match)) notices->TurnKept(match);
  }
}

void MainController::SendUnsentTurns() {
  // The poll sends the match's own; and the refusal of another's would read as the end of this one.
  if (inMultiplayer) return;
  for (const auto& [match, turn] : saveController->UnsentTurns()) {
    Log("Sending the turn kept for match {}", match);
    Server().UpdateMatch(turn.data, turn.turno, turn.version, match);
  }
}

void MainController::KeepUnsentTurnsOf(const std::vector<int>& matches) {
  for (const auto& [match, turn] : saveController->UnsentTurns()) {
    if (std::ranges::find(matches, match) != matches.end()) continue;
    LogWarning("This player is no longer in match {}: the turn kept for it is dropped", match);
    ForgetUnsentTurn(match, /*tooLate=*/true);
  }
}

void MainController::SettleUnsentTurn(int recordVersion, const std::string& data) {
  const std::map<int, OnlineMatch::Upload> turns = saveController->UnsentTurns();
  if (turns.empty()) return;
  int match = -1;
  try {
    match = MsgSender::DeserializeData(data).value_or(MatchData()).ID;
  } catch (const CodecError&) {
    return;
  }
  const auto kept = turns.find(match);
  if (kept == turns.end() || recordVersion < kept->second.version) return;
  // While its seat is in the match, no device but this one can have made that version.
  const bool another = recordVersion == kept->second.version && data != kept->second.data;
  if (another) LogWarning("Match {} went on without the turn that this device had kept for it", match);
  ForgetUnsentTurn(match, another);
}

void MainController::ForgetUnsentTurn(int match, bool tooLate) {
  if (!saveController->ForgetUnsent(match)) return;
  if (notices) notices->TurnSettled(match);
  if (tooLate && notices) notices->TurnNotSent();
  saveController->SaveToFile();
}

}  // namespace commonwood
