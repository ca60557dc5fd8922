/*
 * Formats a saved match's time, taking the month name from the device's locale and the rest from
 * numbers in a fixed layout.
 */
#include "menus/slots/SlotDate.h"

#include <fmt/format.h>

#include <iomanip>
#include <locale>
#include <sstream>

namespace commonwood {
namespace {

std::locale DeviceLocale() {
  try {
    return std::locale("");
  } catch (const std::runtime_error&) {  // The environment names a locale that isn't installed.
    return std::locale::classic();
  }
}

}  // namespace

std::string SlotDate(const std::tm& time) {
  std::ostringstream month;
  month.imbue(DeviceLocale());
  month << std::put_time(&time, "%b");
  // tm_year counts from 1900, so 119 prints as 2019.
  return fmt::format("{} {}, {:04} {:02}:{:02}", month.str(), time.tm_mday, time.tm_year + 1900, time.tm_hour,
                     time.tm_min);
}

}  // namespace commonwood
