#pragma once

#include <string>
#include <vector>

#include "match/MatchData.h"

// What happened between two records of a match, however many turns lie between them.
namespace commonwood {

/// Cards leave the river anywhere, the row closes up, and new cards join at its end.
struct RiverChange {
  std::vector<int> departed;         ///< Places in the old row, ascending.
  std::vector<std::string> arrived;  ///< In the order of the new row.

  bool operator==(const RiverChange&) const = default;
};

/// The smallest change that turns one row into the other.
RiverChange RiverDifference(const std::vector<std::string>& before, const std::vector<std::string>& after);

/// The entries of `after` whose piece `before` lacks, in the order of `after`.
std::vector<TreeEntry> NewPieces(const MatchData& before, const MatchData& after);

/// Whether the id is that of a trunk piece above the root.
bool IsUpperTrunk(const std::string& pieceId);

/// The seat to which the faun gave a common branch in the turn of `actor`; empty when there is none.
std::string BranchReceiver(const MatchData& before, const MatchData& after, const std::string& actor);

}  // namespace commonwood
