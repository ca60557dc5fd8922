/*
 * Fills in match records, looks up their seats and converts tree entries to and from text.
 */
#include "match/MatchData.h"

#include <algorithm>

namespace commonwood {

// Sets `empty` to false, so a record built here counts as holding a match, while `ID` keeps its
// default of -1.
MatchData::MatchData(std::vector<std::string> river, std::vector<std::string> deck,
                     std::vector<std::string> discard, std::vector<PlayerPtr> players, int aqua, int terra,
                     std::vector<std::string> tree, RecordTime date, bool withFriends, int version,
                     std::string world, std::string currentPlayer, bool ready)
    : world(std::move(world)),
      currentPlayer(std::move(currentPlayer)),
      version(version),
      date(date),
      withFriends(withFriends),
      empty(false),
      ready(ready),
      river(std::move(river)),
      deck(std::move(deck)),
      discard(std::move(discard)),
      players(std::move(players)),
      SpiritAqua(aqua),
      SpiritTerra(terra),
      Tree(std::move(tree)) {}

const Player* MatchData::FindSeat(const std::string& id) const {
  const auto seat = std::ranges::find(players, id, &Player::id);
  return seat == players.end() ? nullptr : seat->get();
}

// Splits at the first colon: "a:b" gives id "a" and the colour named "b". Text without a colon is
// all id, with colour none.
TreeEntry TreeEntry::Parse(const std::string& text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) return {text};
  return {text.substr(0, colon), ToColor(text.substr(colon + 1))};
}

std::string TreeEntry::Text() const { return id + ':' + ToString(color); }

}  // namespace commonwood
