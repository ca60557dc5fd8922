#include "online/TextValues.h"

#include <algorithm>
#include <cctype>

#include "localization/LanguageTable.h"

namespace commonwood {

std::optional<bool> ParseFlag(std::string_view text) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  for (const bool flag : {false, true}) {
    if (std::ranges::equal(text, std::string_view(FlagText(flag)), {}, lower, lower)) return flag;
  }
  return std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    parts.emplace_back(text.substr(0, at));
  }
  parts.emplace_back(text);
  return parts;
}

std::string MaskQuotes(std::string record) { return ReplaceAll(std::move(record), "\"", "@_@"); }
std::string UnmaskQuotes(std::string masked) { return ReplaceAll(std::move(masked), "@_@", "\""); }

}  // namespace commonwood
