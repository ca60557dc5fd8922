#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace commonwood {

/// A moment as records carry it: to a tenth of a microsecond.
using RecordTime = std::chrono::sys_time<std::chrono::duration<long long, std::ratio<1, 10'000'000>>>;

inline constexpr RecordTime kEarliestTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

RecordTime RecordTimeNow();

/// The calendar date and time of day in this device's time zone.
std::tm LocalTime(RecordTime time);

/// ISO 8601 in local time, as in "2019-03-05T14:07:00.25+01:00".
std::string ToIso8601(RecordTime time);

/// Takes any offset, "Z" or none (UTC). Nothing when the text is no such date.
std::optional<RecordTime> FromIso8601(std::string_view text);

/// UTC to the second, as the server is told: "2019-03-05 13:07:00".
std::string ToTimeStamp(RecordTime time);

}  // namespace commonwood
