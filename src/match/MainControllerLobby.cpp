// Who is in the lobby, and the countdown to its match.

#include "match/MainController.h"
#include "menus/MenuGuiController.h"
#include "menus/lobby/PlayerLobby.h"
#include "online/MultiplayerController.h"
#include "online/NetAction.h"

namespace commonwood {
namespace {

constexpr float kCountdownSeconds = 3;

// Numbers at or past PlayerColor::none all give none, so a count that is too high can't make a
// value outside the enum.
PlayerColor ColorNumber(std::size_t number) {
  return static_cast<PlayerColor>(std::min(number, static_cast<std::size_t>(PlayerColor::none)));
}

PlayerPtr NewSeat(const std::string& id, const std::string& nombre, PlayerColor color, int avatar) {
  return std::make_shared<Player>(Player{.nombre = nombre, .id = id, .color = color, .avatar = avatar});
}

int AnyAvatar() { return Chance().Int(0, kAvatars); }

}  // namespace

// The countdown is stopped before the lists are emptied, so it can't start a match from a cleared
// lobby. With connected false, WaitConnected waits for the next own row, and a matchId of -1
// stands for no match yet.
void MainController::ResetLobby() {
  toGame.Stop();
  players.clear();
  idWaitings.clear();
  connected = false;
  matchId = -1;
}

// Searches the rows on screen, not `players`, and gives null if none has the id. The caller must
// know that gUIController exists, for instance through InLobby.
PlayerLobby* MainController::GetPlayer(const std::string& id) const {
  Log("Buscar: {}", id);
  for (const Link<PlayerLobby>& row : gUIController->players) {
    Log("Test: {}", row->GetId());
    if (row->GetId() == id) return row.Get();
  }
  Log("no se encuentra");
  return nullptr;
}

// Colours count up with the rows: with two rows there, the next one gets colour number 2.
PlayerColor MainController::GenerateColor() const { return ColorNumber(gUIController->players.size()); }

bool MainController::InLobby() const {
  return gUIController && gUIController->canvas[MenuGuiController::kLobbyRoom]->IsActive();
}

// A player has one seat at most: a newer one with the same id replaces the old and goes to the end
// of the list.
void MainController::Seat(PlayerPtr seat) {
  std::erase_if(players, [&](const PlayerPtr& other) { return other->id == seat->id; });
  players.push_back(std::move(seat));
}

// In a transport's room even this device goes by the transport's member id.
bool MainController::IsOwnMember(const std::string& id) const {
  return id == friendId || (inTransportRoom && multiplayer && id == multiplayer->GetLocalID());
}

// True means that the caller has still to bring about a row for this id. Another player's id also
// goes into idWaitings, twice if it is admitted again before its row exists; UpdatePlayer takes
// out all copies at once.
bool MainController::Admit(const std::string& id) {
  Log("buscando: {}", id);
  if (!InLobby()) return false;
  if (GetPlayer(id)) {
    Log("encontrado: {}", id);
    return false;
  }
  Log("Añadiendo player {}", id);
  if (IsOwnMember(id)) {
    Log("Añadiendo local");
  } else {
    Log("Añadiendo otro");
    idWaitings.push_back(id);
  }
  return true;
}

// Without friends, another player gets a row at once, with the id as the name. With friends no row
// is made here: it comes with UpdatePlayer, once the name and avatar are known.
void MainController::AddPlayer(const std::string& id) {
  if (!Admit(id)) return;
  if (IsOwnMember(id)) {
    StartRoutine(WaitPlayers(id));
  } else if (!withFriends) {
    gUIController->AddPlayer(NewSeat(id, id, GenerateColor(), AnyAvatar()), false);
  }
}

void MainController::AddPlayerToFriendLobby(const std::string& id) {
  if (!Admit(id)) return;
  if (IsOwnMember(id)) {
    StartRoutine(WaitFriends(id));
  } else {
    SendAction(AskPlayerInfoAction(friendId, id));
  }
}

// `connected` is set last, so that WaitConnected wakes when the row has already been handed to the
// menu.
void MainController::AddOwnRow(const PlayerPtr& seat, bool isLocal) {
  Seat(seat);
  gUIController->AddPlayer(seat, isLocal);
  connected = true;
}

// The id is taken by value because the routine outlives the call that started it. The lobby may
// close, or the row appear, before the frame ends, so both are looked at again.
Routine MainController::WaitPlayers(std::string id) {
  co_await EndOfFrame();
  if (InLobby() && !GetPlayer(id)) AddOwnRow(NewSeat(id, gUIController->nickname, GenerateColor(), 0), true);
}

Routine MainController::WaitFriends(std::string id) {
  if (multiplayer->GetMemberIDs().size() > 1) {
    Log("Esperando {}", idWaitings.size());
    // The own row waits for the others' details, so that GenerateColor counts their rows first. A
    // device alone in the room skips the wait.
    co_await Until([this] { return idWaitings.empty(); });
    Log("Fin esperas");
  }
  if (!InLobby()) co_return;
  AddOwnRow(NewSeat(id, multiplayer->GetName(id), GenerateColor(), AnyAvatar()),
            id == multiplayer->GetLocalID());
}

void MainController::SendResponse() { StartRoutine(WaitConnected()); }

Routine MainController::WaitConnected() {
  Log("Esperando conectarme ");
  // Leaving the lobby ends this wait too; the loop below then doesn't run and nothing is sent.
  co_await Until([this] { return connected || !InLobby(); });
  Log("Conectado al lobby");
  for (; InLobby() && multiplayer; co_await NextFrame()) {
    if (const PlayerLobby* row = GetPlayer(multiplayer->GetLocalID())) {
      co_return SendAction(PlayerInfoAction(row->p->id, row->p->avatar, row->p->nombre, row->ready));
    }
  }
}

void MainController::UpdatePlayer(const std::string& id, const std::string& nombre, int avatar,
                                  bool isReady) {
  LogError("Actualizando {}", id);
  if (!InLobby()) return;
  const PlayerLobby* row = GetPlayer(id);
  // Only a new row has to find room; a known player can still change in a full lobby. With two
  // rows and one bot, a third row is taken only if kMaxSeats is at least 4.
  if (avatar < 0 || avatar >= kAvatars ||
      (!row && std::ssize(gUIController->players) + EnemyBots >= kMaxSeats)) {
    return LogError("Dropped the lobby row of {}: it doesn't fit", id);
  }
  // An update that says nothing new is no reason to call the match off.
  if (toGame && row && row->ready == isReady && row->p->nombre == nombre && row->p->avatar == avatar) return;

  // The colour survives an update: it comes from the old seat, else from the row, else from the
  // number of seats. It has to be read before Seat, which erases what `old` points to.
  const auto old = std::ranges::find(players, id, &Player::id);
  const PlayerColor color = old != players.end() ? (*old)->color
                            : row                ? row->p->color
                                                 : ColorNumber(players.size());
  const PlayerPtr seat = NewSeat(id, nombre, color, avatar);
  Seat(seat);
  // Only an id that was waited for gets a new row here. Taking out the last one also lets
  // WaitFriends go on.
  if (const std::size_t waiting = idWaitings.size(); std::erase(idWaitings, id) > 0) {
    Log("{}", waiting);
    if (!row) gUIController->AddPlayer(seat, IsOwnMember(id));
  }
  gUIController->UpdatePlayer(seat, isReady);
  if (isReady && !toGame) Log("comprobando");
  RowChanged(isReady);
}

void MainController::UpdatePlayer(const std::string& id, bool isReady) {
  Log("Actualizando {}", id);
  if (!InLobby()) return;
  gUIController->UpdatePlayer(id, isReady);
  RowChanged(isReady);
}

// A change during the countdown stops it, even one that says ready; only a ready row with no
// countdown running leads to a new check.
void MainController::RowChanged(bool isReady) {
  if (isReady && !toGame) {
    CheckReady();
  } else {
    toGame.Stop();
  }
}

void MainController::CheckReady() {
  const std::vector<Link<PlayerLobby>>& rows = gUIController->players;
  LogError("Players: {}", rows.size());
  // This also holds for an empty list, which the test for the own row then turns away.
  if (!std::ranges::all_of(rows, [](const Link<PlayerLobby>& row) { return row->ready; })) return;
  // The other members may all be ready before this device's own row is there to be made ready.
  const bool ownRow =
      std::ranges::any_of(rows, [this](const auto& row) { return IsOwnMember(row->GetId()); });
  if (!ownRow || (withFriends && (rows.size() < 2 || !GetPlayer(roomId)))) return;
  Log("al juego");
  // Without friends, the others have had only a row so far, and the match needs them in `players`.
  // With friends, UpdatePlayer has seated them already.
  for (const Link<PlayerLobby>& row : rows) {
    if (!withFriends && !IsOwnMember(row->GetId())) Seat(row->p);
  }
  toGame = StartRoutine(Countdown());
}

Routine MainController::Countdown() {
  co_await Seconds(kCountdownSeconds);
  // The lobby may have been closed during the wait.
  if (InLobby()) ToGame();
  co_await EndOfFrame();
}

// Compares the rows with the members the transport still lists, and takes away the first row
// without a member: one at most for each call.
void MainController::RemovePlayers() {
  if (!gUIController || !multiplayer) return;
  std::vector<PlayerLobby*> staying;
  for (const std::string& id : multiplayer->GetMemberIDs()) {
    if (PlayerLobby* row = GetPlayer(id)) {
      Log("{}", row->GetId());
      staying.push_back(row);
    }
  }
  std::vector<Link<PlayerLobby>>& rows = gUIController->players;
  const auto gone =
      std::ranges::find_if(rows, [&](const auto& row) { return !std::ranges::count(staying, row.Get()); });
  if (gone == rows.end()) return;
  (*gone)->Self().Destroy();
  rows.erase(gone);
}

void MainController::PlayerLeaveLobby(const std::string& id) {
  if (const auto leaver = std::ranges::find(players, id, &Player::id); leaver != players.end()) {
    const PlayerColor freed = (*leaver)->color;
    players.erase(leaver);
    // The bots take the colours that follow the humans', so those leave no gap.
    for (const PlayerPtr& seat : players) {
      // If colour 1 is freed among 0, 1, 2 and 3, then 2 becomes 1 and 3 becomes 2. Only colours
      // above the freed one move, so the subtraction can't go below zero.
      if (seat->color > freed) seat->color = ColorNumber(static_cast<std::size_t>(seat->color) - 1);
    }
    toGame.Stop();
  }
  if (!gUIController) return;
  gUIController->PlayerLeaveLobby(id);
  // The one who left may have been the last who wasn't ready, so the rows that remain are checked
  // again.
  if (!toGame && InLobby()) CheckReady();
}

}  // namespace commonwood
