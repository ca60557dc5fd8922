/*
 * Compares a record with the running match in two ways: its data against freshly generated match
 * data, and what the scene shows against that data or the record. Every check is evaluated, and
 * the names of those that fail are joined into one string.
 */
#include "driver/RecordMismatch.h"

#include "board/cards/OrderCards.h"
#include "board/spirits/LoadSpirit.h"
#include "board/tree/Piece.h"
#include "match/MainController.h"
#include "rules/Game.h"

namespace driver {

using namespace commonwood;

namespace {

// True when the figure at `current` is active and all others are not. An index outside a list that
// isn't empty throws std::out_of_range.
bool OnlyOneShows(const std::vector<Link<LoadSpirit>>& figures, int current) {
  return std::ranges::all_of(figures, [&](const Link<LoadSpirit>& figure) {
    return figure->Self().IsActive() == (figure == figures.at(current));
  });
}

}  // namespace

std::string RecordMismatch(const MatchData& record) {
  const MatchData live = Hub().GenerateGameData().value();
  const Game& game = *Hub().gameController;
  // Seats are paired by id, so their order doesn't matter; the size check below catches a seat
  // that only the record has.
  const auto sameSeat = [&](const PlayerPtr& seat) {
    const Player* recorded = record.FindSeat(seat->id);
    return recorded && *recorded == *seat;
  };
  const std::pair<const char*, bool> checks[] = {
      {"turn", live.currentPlayer == record.currentPlayer},
      {"river", live.river == record.river},
      {"piles", live.deck == record.deck && live.discard == record.discard},
      {"figures", live.SpiritAqua == record.SpiritAqua && live.SpiritTerra == record.SpiritTerra},
      {"shown figures",
       OnlyOneShows(game.SpiritsAqua, live.SpiritAqua) && OnlyOneShows(game.SpiritsTerra, live.SpiritTerra)},
      {"tree", live.Tree == record.Tree},
      {"shown pieces",
       std::ranges::all_of(game.GetPieces(), [](const auto& piece) { return piece->Self().IsActive(); })},
      {"seats", live.players.size() == record.players.size() && std::ranges::all_of(live.players, sameSeat)},
      {"shown hand",
       std::ranges::is_permutation(IdsOf(game.hand->cards), record.FindSeat(Hub().friendId)->hand)},
  };
  // If turn and river differ, this becomes "turn, river".
  std::string mismatch;
  for (const auto& [what, same] : checks) {
    if (!same) mismatch += fmt::format("{}{}", mismatch.empty() ? "" : ", ", what);
  }
  return mismatch;
}

}  // namespace driver
