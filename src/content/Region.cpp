#include "content/Region.h"

#include <charconv>
#include <cstdint>

namespace commonwood {

std::string WorldName(const std::string& regionId) {
  const size_t underscore = regionId.find('_');
  if (underscore == std::string::npos) return {};
  std::uint16_t number = 0;
  const char* last = regionId.data() + regionId.size();
  const auto [end, error] = std::from_chars(regionId.data() + underscore + 1, last, number);
  return error == std::errc{} && end == last ? "world" + std::to_string(number + 1) : "";
}

}  // namespace commonwood
