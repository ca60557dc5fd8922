#pragma once

#include <string>
#include <vector>

#include "Prelude.h"
#include "board/Player.h"

namespace commonwood {

/// The id of a seat that was created as a bot begins so.
inline constexpr std::string_view kBotPrefix = "bot_";

/// The seats of a match: creates them, deals their first cards, and knows who plays after whom.
/// Lookups never fail: whatever matches no opponent yields the local seat.
class PlayerController : public Component {
 public:
  PlayerPtr player = std::make_shared<Player>();  ///< The local seat.
  std::vector<PlayerPtr> enemies;
  bool ready = false;  ///< The seats exist.

  void Awake() override;
  void Init();

  Player& GetPlayer() const { return *player; }
  void SetPlayer(PlayerPtr seat) { player = std::move(seat); }
  std::vector<PlayerPtr>& GetEnemies() { return enemies; }
  void AddBot(PlayerPtr seat) { enemies.push_back(std::move(seat)); }
  /// The opponents, then the local seat.
  std::vector<PlayerPtr> GetPlayers() const;

  const PlayerPtr& GetSeat(const std::string& id) const;
  Player& GetPlayerByID(const std::string& id) const { return *GetSeat(id); }
  /// The seat whose turn it is.
  Player& GetCurrentPlayer() const;
  /// The seat that has emptied its reserve. Null while the match goes on, and after a draw.
  const Player* GetWinner() const;

  const std::string& GetPlayerId() const { return player->id; }
  const std::string& GetPlayerId(int turno) const;
  std::string GetNextPlayer(const std::string& currentPlayer) const;

  /// Of the seats that were created as bots.
  int HasBots() const;
  const std::string& GetBot(int k) const;

 private:
  Routine CreateSeats();
  void SeatOffline();
  void SeatOnline();
  void SeatOpponent(PlayerPtr seat);
  void SeatBot(int number);
  void Deal(Player& seat);
};

}  // namespace commonwood
