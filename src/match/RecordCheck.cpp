/*
 * Checks a match record against fixed bounds, this device's content and its seat, without changing
 * the record. FindFault looks at the spirits first and then runs the seat, card and tree checks in
 * turn. Each stops at its first fault, so the caller gets one text even when several things are
 * wrong.
 */
#include "match/RecordCheck.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "rules/Deck.h"

namespace commonwood {
namespace {

using Fault = std::optional<std::string>;

// Far above anything that play can reach; they only keep a forged record from swamping the scene.
constexpr std::size_t kMaxCardsInAPile = 100;
constexpr std::size_t kMaxPieces = 1000;
constexpr std::size_t kMaxLevels = 200;
constexpr int kMaxReserve = 1000;

// The limit itself is out: Below(3, 4) holds, while Below(4, 4) and Below(-1, 4) don't.
constexpr bool Below(int number, long limit) { return number >= 0 && number < limit; }

Fault CheckCards(const MatchData& record, const RecordLimits& limits) {
  const auto sound = [&](const std::vector<std::string>& cards) {
    return cards.size() <= kMaxCardsInAPile && std::ranges::all_of(cards, limits.isCard);
  };
  // Only the upper bound counts here, so a river that has run short passes, even an empty one.
  if (std::ssize(record.river) > kRiverSize || !sound(record.river)) return "the river is no row of cards";
  // The discard pile may be empty, the deck may not.
  if (record.deck.empty() || !sound(record.deck) || !sound(record.discard))
    return "a pile is no pile of cards";
  if (!std::ranges::all_of(record.players, sound, &Player::hand)) return "a hand is no hand of cards";
  return std::nullopt;
}

bool IsSound(const PlayerReserve& r) {
  return std::ranges::all_of(
      std::array{r.branches, r.leafs, r.buds, r.fruits, r.flower, r.trunk, r.commonBranches},
      [](int count) { return Below(count, kMaxReserve); });
}

Fault CheckSeats(const MatchData& record, const RecordLimits& limits) {
  const long seats = std::ssize(record.players);
  if (seats < 2 || seats > kMaxSeats) return "a match has two to four seats";
  std::set<std::string> ids;
  std::set<int> turns;
  for (const PlayerPtr& seat : record.players) {
    if (!ids.insert(seat->id).second) return "two seats share an id";
    // As many different numbers as seats, all from 0 up, leave no gap. With three seats 0, 2, 1
    // passes, 0, 2, 2 repeats a turn, and 0, 1, 3 is out of range.
    if (!Below(seat->turno, seats) || !turns.insert(seat->turno).second)
      return "the order of turns is broken";
    if (seat->color == PlayerColor::none || !Below(seat->avatar, kAvatars))
      return "a seat has no colour or avatar";
    if (!IsSound(seat->reserve)) return "a reserve is out of range";
  }
  // Both lookups need the ids of all seats, so they come after the loop.
  if (!ids.contains(limits.localSeat)) return "this player has no seat";
  if (!ids.contains(record.currentPlayer)) return "the turn is nobody's";
  return std::nullopt;
}

Fault CheckTree(const MatchData& record, const RecordLimits& limits) {
  if (record.Tree.size() > kMaxPieces) return "the tree is too large";
  // Ordered by id, every piece comes after the one it sits on.
  std::map<std::string, TipoPieza> pieces;
  for (const std::string& text : record.Tree) {
    const TreeEntry entry = TreeEntry::Parse(text);
    // An entry has to read back to exactly the same text, so no piece can be written in two ways.
    // The id has one character for each step up from the root, which makes its length the level.
    if (entry.Text() != text || entry.id.size() > kMaxLevels) return "a tree entry is malformed";
    // The trunk is a placeholder that holds good for the root alone. The loop below gives every
    // other piece its real kind.
    if (!pieces.emplace(entry.id, TipoPieza::trunk).second) return "two pieces share a slot";
  }
  if (!pieces.contains("")) return "the tree has no trunk";
  for (auto& [id, kind] : pieces) {
    if (id.empty()) continue;
    const auto parent = pieces.find(id.substr(0, id.size() - 1));
    if (parent == pieces.end()) return "a piece sits on nothing";
    // Characters other than digits fall outside 0 to 9, as 'a' does with 49, and never reach
    // slotKind.
    const int digit = id.back() - '0';
    const auto slot = Below(digit, 10) ? limits.slotKind(parent->second, digit) : std::nullopt;
    if (!slot) return "a piece sits on a slot that doesn't exist";
    // Pieces further up read this as their parent's kind: "01" needs that of "0", which was
    // settled before it.
    kind = *slot;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindFault(const MatchData& record, const RecordLimits& limits) {
  // A limit left at its default of 0 refuses every figure.
  if (!Below(record.SpiritAqua, limits.aquaFigures) || !Below(record.SpiritTerra, limits.terraFigures)) {
    return "a spirit is unknown";
  }
  for (const auto check : {CheckSeats, CheckCards, CheckTree}) {
    if (Fault fault = check(record, limits)) return fault;
  }
  return std::nullopt;
}

}  // namespace commonwood
