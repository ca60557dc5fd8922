/*
 * Exercises RiverDifference, BranchReceiver and FindFault directly on values, without starting a
 * game. River rows are spelled as strings of letters through Row, while the other tests start from
 * SampleRecord() and alter it. FindFault takes its rules from RecordLimits, so its test supplies a
 * small card set and tree shape of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SampleRecord.h"
#include "match/RecordChanges.h"
#include "match/RecordCheck.h"

namespace commonwood {
namespace {

std::vector<std::string> Row(std::string_view letters) {
  std::vector<std::string> cards;
  for (const char letter : letters) cards.emplace_back(1, letter);
  return cards;
}

TEST(RiverDifference, KeepsEveryCardThatCanHaveStayed) {
  EXPECT_EQ(RiverDifference(Row("abcd"), Row("abcd")), RiverChange{});
  // Departures are indexes into the old row and arrivals go at the end: without places 1 and 2,
  // "abcd" leaves "ad", and "xy" follows.
  EXPECT_EQ(RiverDifference(Row("abcd"), Row("adxy")), (RiverChange{{1, 2}, Row("xy")}));
  // What stays must form the start of the new row, in order: the b's at places 1 and 3 make "bb",
  // so "ab" has to arrive anew.
  EXPECT_EQ(RiverDifference(Row("abab"), Row("bbab")), (RiverChange{{0, 2}, Row("ab")}));
  EXPECT_EQ(RiverDifference(Row("abcd"), Row("wxyz")), (RiverChange{{0, 1, 2, 3}, Row("wxyz")}));
}

TEST(RiverDifference, TurnsAnyRowIntoAnyOther) {
  std::vector<std::string> rows = {""};
  // The list grows while it is walked, up to the first four-letter row: 1 + 3 + 9 + 27 + 81 = 121
  // rows. An index survives the reallocations of push_back, where an iterator would not.
  for (std::size_t i = 0; rows[i].size() < 4; ++i) {
    for (const char letter : {'a', 'b', 'c'}) rows.push_back(rows[i] + letter);
  }
  for (const std::string& before : rows) {
    for (const std::string& after : rows) {
      std::vector<std::string> river = Row(before);
      const RiverChange change = RiverDifference(river, Row(after));
      // Places count from the row before any removal, in ascending order, so each shifts left by
      // the number already erased: {1, 2} erases position 1 twice.
      for (int gone = 0; const int place : change.departed) river.erase(river.begin() + place - gone++);
      river.insert(river.end(), change.arrived.begin(), change.arrived.end());
      ASSERT_EQ(river, Row(after)) << before << " to " << after;
    }
  }
}

TEST(RecordChanges, FaunsGiftGoesToTheOtherSeatWhoseCommonBranchesChanged) {
  MatchData before = SampleRecord();
  MatchData after = SampleRecord();
  before.players[1]->AddBranch();  // Anna places hers in the same turn.
  // Only Anna's own branches differ so far, and she is the seat asked about, so there is no
  // receiver.
  EXPECT_EQ(BranchReceiver(before, after, "anna"), "");
  after.players[0]->AddBranch();
  EXPECT_EQ(BranchReceiver(before, after, "anna"), "ben");
}

TEST(RecordCheck, FindsEveryKindOfFault) {
  const RecordLimits limits{.isCard = [](const std::string& id) { return id.starts_with("Card_0"); },
                            .slotKind = [](TipoPieza piece, int slot) -> std::optional<TipoPieza> {
                              // In the sample's tree, 0 and 01 are thus branches, 013 is a bud and
                              // 0130 a flower, which has no slots; hence 01300 is a fault below,
                              // as is slot 7 in 07.
                              if (piece == TipoPieza::flower || slot > 3) return std::nullopt;
                              if (piece == TipoPieza::bud) return TipoPieza::flower;
                              return slot == 3 ? TipoPieza::bud : TipoPieza::branch;
                            },
                            .aquaFigures = 2,
                            .terraFigures = 2,
                            .localSeat = "ben"};
  MatchData childrenFirst = SampleRecord();
  // A parent may be listed after its children, so the order of entries is no fault.
  std::ranges::reverse(childrenFirst.Tree);
  EXPECT_EQ(FindFault(SampleRecord(), limits), std::nullopt);
  EXPECT_EQ(FindFault(childrenFirst, limits), std::nullopt);

  using Spoil = void (*)(MatchData&);
  // Some entries are faults only under these limits: two figures allow indexes 0 and 1, and
  // renaming ben leaves localSeat without a seat.
  const Spoil faults[] = {
      [](MatchData& r) { r.SpiritAqua = 2; },
      [](MatchData& r) { r.SpiritTerra = -1; },
      [](MatchData& r) { r.river.push_back("Card_001"); },
      [](MatchData& r) { r.deck.clear(); },
      [](MatchData& r) { r.discard.push_back("Ace"); },
      [](MatchData& r) { r.players[1]->hand.resize(5000, "Card_001"); },
      [](MatchData& r) { r.players.pop_back(); },
      [](MatchData& r) { r.players[0]->id = "anna"; },
      [](MatchData& r) { r.players[0]->id = "carl"; },
      [](MatchData& r) { r.players[0]->turno = 0; },
      [](MatchData& r) { r.players[0]->turno = 2; },
      [](MatchData& r) { r.players[0]->avatar = 4; },
      [](MatchData& r) { r.players[0]->color = PlayerColor::none; },
      [](MatchData& r) { r.players[0]->reserve.buds = -1; },
      [](MatchData& r) { r.currentPlayer = "carl"; },
      [](MatchData& r) { r.Tree.clear(); },
      [](MatchData& r) { r.Tree.push_back("1"); },
      [](MatchData& r) { r.Tree.push_back("1:green"); },
      [](MatchData& r) { r.Tree.push_back("x:red"); },
      [](MatchData& r) { r.Tree.push_back("01:blue"); },
      [](MatchData& r) { r.Tree.push_back("11:red"); },
      [](MatchData& r) { r.Tree.push_back("07:red"); },
      [](MatchData& r) { r.Tree.push_back("01300:red"); },
  };
  for (int index = 0; const Spoil spoil : faults) {
    MatchData record = SampleRecord();
    spoil(record);
    EXPECT_NE(FindFault(record, limits), std::nullopt) << "fault " << index;
    ++index;
  }
}

}  // namespace
}  // namespace commonwood
