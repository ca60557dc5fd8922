#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/PlayerReserve.h"
#include "board/Vocabulary.h"

namespace commonwood {

inline constexpr int kMaxSeats = 4;
inline constexpr int kAvatars = 4;

/// One seat of a match. The field names and their order are part of the match record.
struct Player {
  std::vector<std::string> hand;  ///< card ids, in the order received
  std::string nombre = "Player1";
  PlayerReserve reserve;
  std::string id;
  PlayerColor color = PlayerColor::red;
  int avatar = 0;
  int turno = -1;              ///< place in the order of turns; 0 starts
  bool isBot = false;          ///< played by the bot logic on the owner's device
  bool isBotInOrigin = false;  ///< created as a bot, as against a human seat that became one

  void AddCard(std::string card) { hand.push_back(std::move(card)); }
  void RemoveCard(const std::string& card);
  int GetCardNumber() const { return static_cast<int>(hand.size()); }
  std::vector<std::string>& GetCards() { return hand; }

  void RemoveBranch() { --reserve.branches; }
  void RemoveLeaf() { --reserve.leafs; }
  void RemoveBud() { --reserve.buds; }
  void RemoveFruit() { --reserve.fruits; }
  void RemoveFlower() { --reserve.flower; }
  void RemoveTrunk() { --reserve.trunk; }
  void RemoveCommonBranch() { --reserve.commonBranches; }
  /// The gift of an opponent's faun: one more common branch to get rid of.
  void AddBranch() { ++reserve.commonBranches; }
  /// A piece taken back from the tree returns to the reserve; a trunk never does.
  void AddItem(TipoPieza tipo, PlayerColor pieceColor);
  bool IsWinner() const { return reserve.Total() == 0; }

  const std::string& GetId() const { return id; }
  void SetId(std::string value) { id = std::move(value); }
  const std::string& GetNombre() const { return nombre; }
  void SetNombre(std::string value) { nombre = std::move(value); }
  PlayerColor GetColor() const { return color; }
  void SetColor(PlayerColor value) { color = value; }
  bool IsBot() const { return isBot; }
  void SetBot() { isBot = true; }

  bool operator==(const Player&) const = default;
};

/// Seats are shared: the lobby, the match and its record all hold the same objects.
using PlayerPtr = std::shared_ptr<Player>;

struct PlayerData {
  std::string nickname;
};

}  // namespace commonwood
