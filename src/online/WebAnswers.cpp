/*
 * Turns the web database's text answers into changes to the game state behind Hub(). An answer is
 * split into lines, lines that can't be used are dropped, and what remains is written to the hub
 * or its players. TakeMatch goes furthest: it can apply a whole match record through Follow, which
 * puts the old version back when that fails. The Log functions only write to the log.
 */
#include "online/WebAnswers.h"

#include <limits>

#include "board/PlayerController.h"
#include "match/MainController.h"
#include "online/AndroidClient.h"
#include "online/MultiplayerController.h"
#include "platform/Strings.h"

namespace commonwood::web {
namespace {

using Texts = std::vector<std::string>;

constexpr std::string_view kError = "error";

// "17\n" splits into "17" and an empty piece, hence two; "17" without its line end gives one and
// is refused.
bool IsOneEndedLine(const std::string& answer) { return platform::Split(answer, '\n').size() == 2; }

/// The non-empty lines other than "error".
Texts Lines(const std::string& answer) {
  Texts lines = platform::Split(answer, '\n');
  std::erase_if(lines, [](const std::string& line) { return line.empty() || line == kError; });
  return lines;
}

// Unlike Lines, this ignores whatever follows the first "error". Without such a line find gives
// end(), and nothing is cut.
Texts LinesBeforeError(const std::string& answer) {
  Texts lines = platform::Split(answer, '\n');
  lines.erase(std::ranges::find(lines, kError), lines.end());
  std::erase(lines, "");
  return lines;
}

/// The fields of every line that has enough of them.
std::vector<Texts> Rows(const Texts& lines, std::size_t fields) {
  std::vector<Texts> rows;
  for (const std::string& line : lines) rows.push_back(platform::Split(line, ';'));
  // Callers index a row up to fields - 1, so shorter rows must go. With two fields asked for, "7"
  // is dropped, while "7;Ana" and "7;Ana;x" stay.
  if (const auto dropped = std::erase_if(rows, [fields](const Texts& row) { return row.size() < fields; })) {
    LogWarning("Dropped {} garbled lines of the web database's answer", dropped);
  }
  return rows;
}

/// False, with nothing changed, when the record can't be applied.
bool Follow(const std::string& record, const std::string& seat, int version) {
  MainController& hub = Hub();
  const bool resumed = hub.restart;  // Applying the record clears it.
  // The new version is already in place while the record is parsed, so both ways of failing have
  // to restore the old one.
  const int before = std::exchange(hub.version, version);
  if (!hub.gameController || !hub.ParseGameData(record)) {
    hub.version = before;
    return false;
  }
  // A resumed match only takes over whose turn it is. A running one goes through DoTurno, and this
  // device becomes active only if the seat is its own player's.
  if (resumed) {
    hub.currentPlayer = seat;
  } else {
    hub.DoTurno(seat, false);
    hub.activePlayer = seat == hub.playerController->GetPlayerId();
  }
  return true;
}

}  // namespace

std::string SignedInId() {
  const Link<AndroidClient>& client = AndroidClient::Instance;
  return client && client->IsSignedIn() ? client->service->LocalUser()->id : std::string();
}

std::optional<int> SoleNumber(const std::string& answer) {
  const auto number = IsOneEndedLine(answer)
                          ? platform::ParseNumber<int>(platform::Split(answer, '\n').front())
                          : std::nullopt;
  if (!number) LogWarning("Dropped the web database's answer: it is no number");
  return number;
}

void TakeFriendId(const std::string& answer) {
  const Texts ids = Lines(answer);
  // A single ended line leaves friendId alone. Otherwise the last usable line wins: "a\nb\n"
  // stores "b".
  if (!IsOneEndedLine(answer) && !ids.empty()) Hub().friendId = ids.back();
}

void TakeFriends(const std::string& answer) {
  for (const Texts& row : Rows(LinesBeforeError(answer), 2)) Hub().AddFriend({row[0], row[1]});
}

void TakeFriendRequests(const std::string& answer) {
  for (const Texts& row : Rows(LinesBeforeError(answer), 2)) Hub().AddFriendRequest({row[0], row[1]});
}

// Without a number, the hub keeps the match id it has.
void TakeMatchId(const std::string& answer) { Hub().matchId = SoleNumber(answer).value_or(Hub().matchId); }

void TakeParticipants(const std::string& answer) {
  LogMatches(answer);
  const std::vector<Texts> rows = Rows(Lines(answer), 2);
  // An answer that names nobody has failed, for whoever asks is in the match.
  if (rows.empty() || !Hub().playerController) return;
  for (const PlayerPtr& seat : Hub().playerController->GetPlayers()) {
    // Seats are only turned into bots here; one that the answer lists keeps its flag as it was.
    if (std::ranges::none_of(rows, [&](const Texts& row) { return row[1] == seat->id; })) seat->isBot = true;
  }
}

void TakeMatch(const std::string& answer) {
  // Rows are taken in order, each compared with the version that the previous one left behind.
  for (const Texts& row : Rows(Lines(answer), 6)) {
    // With the hub at version 7, a row with 7 skips Follow and goes straight to the ownership
    // check; any other number, lower ones included, has to pass Follow first.
    const std::string &record = row[1], &seat = row[3], &owner = row[5];
    const std::optional<int> version = platform::ParseNumber<int>(row[4]);
    // No version can come after the largest.
    if (!version || *version == std::numeric_limits<int>::max() ||
        (*version != Hub().version && !Follow(record, seat, *version))) {
      LogWarning("Dropped a stored match that can't be followed");
      continue;
    }
    LogError("id: {} owner: {}", SignedInId(), owner);
    if (SignedInId() == owner && Hub().multiplayer) Hub().multiplayer->IsOwner = true;
  }
}

void LogInvitations(const std::string& answer) {
  for (const std::string& line : LinesBeforeError(answer)) {
    Log("{} el id de la invitación y quien me invita, HACER COSAS !!!!!!!!!!!!!!!", line);
  }
}

void LogInvitationGames(const std::string& answer) {
  for (const std::string& line : LinesBeforeError(answer)) {
    Log("{} el id de la invitación y los datos, HACER COSAS !!!!!!!!!!!!!!!", line);
  }
}

void LogMatches(const std::string& answer) {
  for (const std::string& line : Lines(answer)) Log("Buscando info de {}", line);
}

}  // namespace commonwood::web
