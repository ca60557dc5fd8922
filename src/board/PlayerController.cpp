/*
 * Builds the table once the game controller can supply cards, then answers who sits where and who
 * plays next. Init starts a routine that waits, seats the players by the online or the offline
 * path and raises ready last. Opponents seated here join enemies and take their turn from their
 * place in it, while the local seat stands apart in player. Lookups by id or turn search enemies
 * and fall back on player.
 */
#include "board/PlayerController.h"

#include "match/MainController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

bool WasMadeABot(const PlayerPtr& seat) { return seat->id.starts_with(kBotPrefix); }

}  // namespace

void PlayerController::Awake() {
  if (MainController::Instance) Hub().SetPlayerController(*this);
}

void PlayerController::Init() {
  Log("hi");
  StartRoutine(CreateSeats());
}

Routine PlayerController::CreateSeats() {
  co_await Until(
      [] { return MainController::Instance && Hub().gameController && Hub().gameController->ready; });
  if (Hub().inMultiplayer) {
    SeatOnline();
  } else {
    SeatOffline();
  }
  ready = true;
}

// The lobby's other members lend their names to bots. Like the bots, they take their colours from their
// places at the table: the room's own order need not begin with this device, whose seat is the first.
void PlayerController::SeatOffline() {
  MainController& hub = Hub();
  enemies.clear();
  for (const PlayerPtr& row : hub.players) {
    // EnemyBots is the total of opponents here: with 3 wanted and one other member in the lobby,
    // that member takes a seat and the loop below adds bot_1 and bot_2.
    if (hub.IsOwnMember(row->id) || std::ssize(enemies) == hub.EnemyBots) continue;
    LogWarning("{} {}", row->id, enemies.size());
    SeatOpponent(std::make_shared<Player>(Player{.nombre = row->id,
                                                 .id = row->id,
                                                 .color = static_cast<PlayerColor>(enemies.size() + 1),
                                                 .avatar = row->avatar,
                                                 .isBot = true}));
  }
  for (int number = 1; std::ssize(enemies) < hub.EnemyBots; ++number) {
    LogWarning("bot  {}", number);
    SeatBot(number);
  }

  // The new seat must be in player before Deal runs, because Deal compares addresses to decide
  // whose cards also go to AddToHand.
  player = std::make_shared<Player>(Player{.id = hub.friendId, .turno = 0});
  hub.currentPlayer = player->id;
  if (!hub.tutorialController) Deal(*player);
}

// A guest only finds its own seat: the others come with the first record.
void PlayerController::SeatOnline() {
  MainController& hub = Hub();
  for (const PlayerPtr& row : hub.players) {
    if (row->id == hub.friendId) player = row;
    if (!hub.ImOwner()) continue;
    if (row == player) {
      player->turno = 0;
      Deal(*player);
    } else {
      SeatOpponent(row);
    }
  }
  if (!hub.ImOwner()) return;
  hub.currentPlayer = player->id;
  // Here the bots come on top of the guests and are numbered by the opponents already seated:
  // after two guests the first is bot_2.
  for (int i = 0; i < hub.EnemyBots; ++i) SeatBot(static_cast<int>(enemies.size()));
}

void PlayerController::SeatOpponent(PlayerPtr seat) {
  enemies.push_back(seat);
  // Read after the push, so the first opponent gets turn 1 and 0 is left for the local seat.
  seat->turno = static_cast<int>(enemies.size());
  Deal(*seat);
}

void PlayerController::SeatBot(int number) {
  SeatOpponent(std::make_shared<Player>(Player{.nombre = fmt::format("Bot {}", number),
                                               .id = fmt::format("{}{}", kBotPrefix, number),
                                               .color = static_cast<PlayerColor>(enemies.size() + 1),
                                               .avatar = Chance().Int(0, kAvatars),
                                               .isBot = true,
                                               .isBotInOrigin = true}));
}

void PlayerController::Deal(Player& seat) {
  Game& game = *Hub().gameController;
  for (int i = 0; i < kStartingHand; ++i) {
    seat.AddCard(game.DrawCard());
    if (&seat == player.get()) game.AddToHand(seat.hand.back());
  }
}

std::vector<PlayerPtr> PlayerController::GetPlayers() const {
  std::vector<PlayerPtr> seats = enemies;
  seats.push_back(player);
  return seats;
}

const PlayerPtr& PlayerController::GetSeat(const std::string& id) const {
  const auto found = std::ranges::find(enemies, id, &Player::id);
  return found == enemies.end() ? player : *found;
}

Player& PlayerController::GetCurrentPlayer() const { return GetPlayerByID(Hub().currentPlayer); }

const Player* PlayerController::GetWinner() const {
  // The list is a temporary copy, yet the returned pointer outlives it because enemies and player
  // still share ownership of the seats.
  for (const PlayerPtr& seat : GetPlayers()) {
    if (seat->IsWinner()) return seat.get();
  }
  return nullptr;
}

const std::string& PlayerController::GetPlayerId(int turno) const {
  const auto found = std::ranges::find(enemies, turno, &Player::turno);
  return (found == enemies.end() ? player : *found)->id;
}

// The seat after the one whose turn has just ended, whoever owns the match by then.
std::string PlayerController::GetNextPlayer(const std::string& currentPlayer) const {
  const Player& last = GetPlayerByID(currentPlayer);
  // The table has one seat more than there are opponents: with three of them, turn 3 gives 4 % 4 =
  // 0 and play wraps round.
  return GetPlayerId((last.turno + 1) % (static_cast<int>(enemies.size()) + 1));
}

int PlayerController::HasBots() const {
  // Goes by the id and not by isBot, so a seat that a bot merely took over is left out.
  return static_cast<int>(std::ranges::count_if(enemies, WasMadeABot));
}

const std::string& PlayerController::GetBot(int k) const {
  for (const PlayerPtr& seat : enemies) {
    // The prefix is tested first, so k counts down on bots alone: k = 1 passes over one bot and
    // returns the second.
    if (WasMadeABot(seat) && k-- == 0) return seat->id;
  }
  return player->id;
}

}  // namespace commonwood
