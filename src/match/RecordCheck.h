#pragma once

#include <functional>
#include <optional>
#include <string>

#include "match/MatchData.h"

namespace commonwood {

/// What a record has to fit: this device's content and its seat.
struct RecordLimits {
  std::function<bool(const std::string& id)> isCard;
  /// The kind of piece that a slot of a piece takes; nothing when there is no such slot.
  std::function<std::optional<TipoPieza>(TipoPieza piece, int slot)> slotKind;
  int aquaFigures = 0;
  int terraFigures = 0;
  std::string localSeat;
};

/// Why the record can't be applied; nothing when all of it can.
std::optional<std::string> FindFault(const MatchData& record, const RecordLimits& limits);

}  // namespace commonwood
