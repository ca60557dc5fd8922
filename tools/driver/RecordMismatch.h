#pragma once

#include <string>

#include "match/MatchData.h"

namespace driver {

/// What the running match holds or shows that the record doesn't; empty when they are the same.
std::string RecordMismatch(const commonwood::MatchData& record);

}  // namespace driver
