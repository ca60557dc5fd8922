#include "online/TextValues.h"

#include <algorithm>
#include <cctype>

namespace commonwood {

std::optional<bool> ParseFlag(std::string_view text) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  for (const bool flag : {false, true}) {
    if (std::ranges::equal(text, std::string_view(FlagText(flag)), {}, lower, lower)) return flag;
  }
  return std::nullopt;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (std::size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from)) {
    result.append(text.substr(0, hit)).append(to);
    text.remove_prefix(hit + from.size());
  }
  return result.append(text);
}

}  // namespace commonwood
