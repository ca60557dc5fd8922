/*
 * Watches a running match from a component on the hub. Each turn start runs TableFaults on the
 * whole table, then CheckLastTurn on the turn just ended, and then begins a new record if this
 * device is to follow the coming turn. Between turn starts, Hear counts actions from the log into
 * that record. Faults are collected as text and never thrown, so the caller has to read them.
 */
#include "driver/MatchChecks.h"

#include <set>

#include "board/PlayerController.h"
#include "board/cards/OrderCards.h"
#include "board/cards/river.h"
#include "board/tree/Piece.h"
#include "match/MainController.h"
#include "rules/Game.h"

namespace driver {

using namespace commonwood;

namespace {

CardIds Sorted(CardIds cards) {
  std::ranges::sort(cards);
  return cards;
}

int LeastCounter(const PlayerReserve& r) {
  return std::min({r.branches, r.leafs, r.buds, r.fruits, r.flower, r.trunk, r.commonBranches});
}

int TrunkPieces() {
  return static_cast<int>(std::ranges::count_if(
      Hub().gameController->GetPieces(), [](const Link<Piece>& piece) { return IsTrunk(piece->tipo); }));
}

}  // namespace

std::vector<std::string> TableFaults() {
  const Game& game = *Hub().gameController;
  std::vector<std::string> faults;
  const auto expect = [&faults](bool holds, std::string otherwise) {
    if (!holds) faults.push_back(std::move(otherwise));
  };

  // Gathers the cards of the river, both piles and all hands, to be compared with the full deck
  // below.
  CardIds cards = IdsOf(game.river_->cards);
  expect(cards.size() == kRiverSize, fmt::format("the river holds {} cards", cards.size()));
  const auto add = [&cards](const CardIds& pile) { cards.insert(cards.end(), pile.begin(), pile.end()); };
  add(game.deck);
  add(game.discard);
  for (const PlayerPtr& seat : Hub().playerController->GetPlayers()) {
    add(seat->hand);
    expect(seat->hand.size() <= kHandLimit,
           fmt::format("{} holds {} cards", seat->nombre, seat->hand.size()));
    expect(LeastCounter(seat->reserve) >= 0, fmt::format("{} has a negative counter", seat->nombre));
  }
  // Comparing sorted ids also catches a card that is there twice while another is missing, which
  // the count alone would not show.
  expect(Sorted(cards) == FullDeck(), fmt::format("the {} cards in play are not the deck", cards.size()));
  expect(Sorted(IdsOf(game.hand->cards)) == Sorted(Hub().playerController->GetPlayer().hand),
         "the hand on the screen is not the seat's");

  std::set<std::string> ids;
  for (const Link<Piece>& piece : game.GetPieces()) {
    if (!ids.insert(piece->id).second) faults.push_back(fmt::format("two pieces are \"{}\"", piece->id));
  }
  return faults;
}

MatchChecks& MatchChecks::Attach() { return Hub().Self().AddChild("MatchChecks").Add<MatchChecks>(); }

void MatchChecks::Awake() {
  lastTurnAt = Time().unscaledNow;
  Hub().turnStarting.AddListener(*this, [this] { TurnStarted(); });
}

// The rules log every play and every draw once, a player's and a bot's alike.
void MatchChecks::Hear(std::string_view line) {
  // These strings must match the logged lines; if the wording of the log changes, turns are
  // counted as having too few actions.
  const bool action =
      line.starts_with("to place1:") || line == "ToDiscard" || line == "Juego cartas" || line == "Robo";
  if (action && last) ++last->playsAndDraws;
}

void MatchChecks::TurnStarted() {
  MainController& hub = Hub();
  ++turns;
  lastTurnAt = Time().unscaledNow;
  for (const std::string& fault : TableFaults()) faults.push_back(fmt::format("turn {}: {}", turns, fault));

  // A scene loaded anew has started over from a record.
  if (last && match == hub.gameController.Get()) CheckLastTurn();
  match = hub.gameController;
  last.reset();
  if (hub.IsLocal() || (hub.IsHost() && hub.playerController->GetCurrentPlayer().isBot)) {
    last = Turn{.seat = hub.currentPlayer, .trunks = hub.playerController->GetCurrentPlayer().reserve.trunk};
  }
}

void MatchChecks::CheckLastTurn() {
  const PlayerController& seats = *Hub().playerController;
  // Placing a trunk shows up as a drop in the reserve instead of a log line. A trunk that goes
  // from 1 to 0 with nothing logged gives 0 + 1 - 0 = 1 action; a logged play with the trunk kept
  // gives 1 + 1 - 1 = 1.
  const int actions = last->playsAndDraws + last->trunks - seats.GetPlayerByID(last->seat).reserve.trunk;
  if (actions != 1) faults.push_back(fmt::format("turn {}: took {} actions", turns - 1, actions));

  int trunksSpent = 0;
  // Each seat counts as having started with one trunk, and the tree with one of its own: when two
  // seats have spent theirs, 1 + 2 = 3 trunk pieces must stand.
  for (const PlayerPtr& seat : seats.GetPlayers()) trunksSpent += 1 - seat->reserve.trunk;
  if (TrunkPieces() != 1 + trunksSpent)
    faults.push_back(fmt::format("turn {}: a trunk was not paid for", turns - 1));

  // Online, other devices may have played whole turns in the meantime.
  if (!Hub().inMultiplayer && Hub().currentPlayer != seats.GetNextPlayer(last->seat)) {
    faults.push_back(fmt::format("turn {}: out of order", turns));
  }
}

}  // namespace driver
