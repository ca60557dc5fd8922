/*
 * Compares two records of a match to find what changed: river cards, new tree pieces and the seat
 * whose common branches differ.
 */
#include "match/RecordChanges.h"

#include <unordered_set>

namespace commonwood {

// Relies on the cards that stay keeping their order, with newcomers after them: A, B, C becoming
// A, C, D gives departed 1 and arrived D.
RiverChange RiverDifference(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  RiverChange change;
  auto kept = after.begin();
  for (int place = 0; place < std::ssize(before); ++place) {
    if (kept != after.end() && *kept == before[place]) {
      ++kept;
    } else {
      change.departed.push_back(place);
    }
  }
  change.arrived.assign(kept, after.end());
  return change;
}

std::vector<TreeEntry> NewPieces(const MatchData& before, const MatchData& after) {
  std::unordered_set<std::string> known;
  for (const std::string& text : before.Tree) known.insert(TreeEntry::Parse(text).id);
  std::vector<TreeEntry> pieces;
  for (const std::string& text : after.Tree) {
    if (TreeEntry entry = TreeEntry::Parse(text); !known.contains(entry.id))
      pieces.push_back(std::move(entry));
  }
  return pieces;
}

bool IsUpperTrunk(const std::string& pieceId) {
  // Accepts 4, 42, 422 and 4222; an empty id is ruled out first because it is a prefix of any
  // string.
  return !pieceId.empty() && std::string_view("4222").starts_with(pieceId);
}

// Seats absent from the earlier record are passed over. If several qualify the last one wins; if
// none does the result is empty.
std::string BranchReceiver(const MatchData& before, const MatchData& after, const std::string& actor) {
  std::string receiver;
  for (const PlayerPtr& seat : after.players) {
    const Player* earlier = before.FindSeat(seat->id);
    if (earlier && seat->id != actor && seat->reserve.commonBranches != earlier->reserve.commonBranches) {
      receiver = seat->id;
    }
  }
  return receiver;
}

}  // namespace commonwood
