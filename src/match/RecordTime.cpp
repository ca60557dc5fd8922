/*
 * Turns moments into text and back. Moments are kept in UTC: ToIso8601 shifts them to local time
 * and writes the offset behind, and FromIso8601 takes the offset off again. ToTimeStamp shares the
 * date and clock part but shifts nothing. Text that doesn't fit comes back as nothing instead of
 * an exception.
 */
#include "match/RecordTime.h"

#include <fmt/format.h>

#include <cstdlib>

namespace commonwood {
namespace {

using namespace std::chrono;

// One unit of the seventh digit is one tick of RecordTime, so the two have to change together.
constexpr std::size_t kFractionDigits = 7;

std::string DateAndClock(RecordTime time, char separator) {
  // Rounding down, not towards zero, keeps the time of day from going negative before 1970: one
  // tick before the epoch is 23:59:59 on 1969-12-31.
  const auto midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(floor<seconds>(time - midnight));
  return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), separator, clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Whether the text begins like the pattern, in which '9' stands for any digit.
bool BeginsLike(std::string_view text, std::string_view pattern) {
  if (text.size() < pattern.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '9' ? !IsDigit(text[i]) : text[i] != pattern[i]) return false;
  }
  return true;
}

// Throws when the text doesn't start with a number, so callers match the digits against a pattern
// first.
int Number(std::string_view digits) { return std::stoi(std::string(digits)); }

std::optional<minutes> ReadOffset(std::string_view text) {
  if (text.empty() || text == "Z") return 0min;
  if (text.size() != 6 || !(BeginsLike(text, "+99:99") || BeginsLike(text, "-99:99"))) return std::nullopt;
  // "+02:30" gives 150 minutes, and "-02:30" gives -150, since the sign is applied to the whole
  // sum.
  const minutes offset = hours(Number(text.substr(1, 2))) + minutes(Number(text.substr(4, 2)));
  return text.front() == '-' ? -offset : offset;
}

}  // namespace

RecordTime RecordTimeNow() { return floor<RecordTime::duration>(system_clock::now()); }

std::tm LocalTime(RecordTime time) {
  const std::time_t moment = floor<seconds>(time).time_since_epoch().count();
  std::tm local{};
  localtime_r(&moment, &local);
  return local;
}

std::string ToIso8601(RecordTime time) {
  // West of Greenwich the earliest date would fall out of the calendar.
  const long offset = time == kEarliestTime ? 0 : LocalTime(time).tm_gmtoff / 60;
  std::string fraction = fmt::format(".{:0{}}", (time - floor<seconds>(time)).count(), kFractionDigits);
  // Drops the trailing zeros: 2,500,000 ticks make ".2500000" and then ".25". For a whole second
  // nothing but the point and zeros is found, npos + 1 wraps to 0, and the entire fraction goes.
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  // The sign is written apart from the absolute values, so -90 minutes become "-01:30".
  return fmt::format("{}{}{}{:02}:{:02}", DateAndClock(time + minutes(offset), 'T'), fraction,
                     offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

std::optional<RecordTime> FromIso8601(std::string_view text) {
  constexpr std::string_view kPattern = "9999-99-99T99:99:99";
  if (!BeginsLike(text, kPattern)) return std::nullopt;
  const auto field = [text](std::size_t at, std::size_t digits = 2) {
    return Number(text.substr(at, digits));
  };
  const year_month_day date = year(field(0, 4)) / field(5) / field(8);
  // Digits alone don't make a date: February 30 is refused here, and so is a leap second written
  // as 60.
  if (!date.ok() || field(11) > 23 || field(14) > 59 || field(17) > 59) return std::nullopt;
  RecordTime time = sys_days(date) + hours(field(11)) + minutes(field(14)) + seconds(field(17));

  text.remove_prefix(kPattern.size());
  if (BeginsLike(text, ".9")) {
    std::string fraction(text.substr(1, text.find_first_not_of("0123456789", 1) - 1));
    text.remove_prefix(1 + fraction.size());
    // Padding or cutting to seven digits turns the fraction into ticks: "25" becomes 2,500,000,
    // and an eighth digit is dropped without rounding.
    fraction.resize(kFractionDigits, '0');
    time += RecordTime::duration(Number(fraction));
  }
  const auto offset = ReadOffset(text);
  if (!offset) return std::nullopt;
  // Local time runs ahead of UTC by the offset, so 14:07 at +01:00 is 13:07 UTC.
  return time - *offset;
}

std::string ToTimeStamp(RecordTime time) { return DateAndClock(time, ' '); }

}  // namespace commonwood
