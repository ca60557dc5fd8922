/*
 * Turns the number after a region id's first underscore into a one-based world name, so
 * "Region_004" gives "world5".
 */
#include "content/Region.h"

#include <cstdint>

#include "platform/Strings.h"

namespace commonwood {

std::string WorldName(const std::string& regionId) {
  const size_t underscore = regionId.find('_');
  if (underscore == std::string::npos) return {};
  const auto number = platform::ParseNumber<std::uint16_t>(regionId.substr(underscore + 1));
  return number ? "world" + std::to_string(*number + 1) : "";
}

}  // namespace commonwood
