/*
 * Builds a fixed match record with new Player objects on every call, so a test can alter one
 * record without touching another.
 */
#pragma once

#include "match/MatchData.h"

namespace commonwood {

/// A small sound record of a match between "anna", whose turn it is, and "ben".
inline MatchData SampleRecord() {
  const auto seat = [](std::string id, int turno) {
    return std::make_shared<Player>(Player{.hand = {"Card_001", "Card_016"},
                                           .nombre = id,
                                           .reserve = {},
                                           .id = id,
                                           .color = static_cast<PlayerColor>(turno),
                                           .avatar = turno + 1,
                                           .turno = turno});
  };
  // Ben is listed first although his turno is 1: tests reach him as players[0] and Anna as
  // players[1]. Each tree path extends one listed before it, from the empty root to 0130.
  MatchData record({"Card_000", "Card_004", "Card_008", "Card_012"},
                   {"Card_002", "Card_003", "Card_005", "Card_017"}, {"Card_009"},
                   {seat("ben", 1), seat("anna", 0)}, 0, 1,
                   {":none", "0:none", "01:red", "013:red", "0130:none"}, RecordTimeNow(), true, 4,
                   "Region_000", "anna", true);
  record.ID = 7;
  return record;
}

}  // namespace commonwood
