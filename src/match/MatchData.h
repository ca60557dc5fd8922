#pragma once

#include <string>
#include <vector>

#include "board/Player.h"
#include "match/RecordTime.h"

namespace commonwood {

/// The record of one match: all that a device needs to rebuild the board, the seats and the piles.
/// The field names and their order are those of its JSON form.
struct MatchData {
  int ID = -1;                ///< The server's match id.
  std::string world;          ///< The region id.
  std::string currentPlayer;  ///< The seat whose turn comes next.
  int version = -1;
  RecordTime date = kEarliestTime;
  bool withFriends = false;
  bool empty = true;   ///< A slot that holds no match.
  bool ready = false;  ///< The match had finished its set-up.
  std::vector<std::string> river;
  std::vector<std::string> deck;
  std::vector<std::string> discard;
  std::vector<PlayerPtr> players;  ///< The writer's opponents, then its own seat. Never null.
  int SpiritAqua = -1;
  int SpiritTerra = -1;
  std::vector<std::string> Tree;  ///< "piece id:colour name", in placement order.

  MatchData() = default;
  MatchData(std::vector<std::string> river, std::vector<std::string> deck, std::vector<std::string> discard,
            std::vector<PlayerPtr> players, int aqua, int terra, std::vector<std::string> tree,
            RecordTime date, bool withFriends, int version, std::string world, std::string currentPlayer,
            bool ready);

  /// The seat with this id, or null.
  const Player* FindSeat(const std::string& id) const;
};

/// One entry of a record's tree, taken apart.
struct TreeEntry {
  std::string id;
  PlayerColor color = PlayerColor::none;

  static TreeEntry Parse(const std::string& text);
  std::string Text() const;
};

}  // namespace commonwood
