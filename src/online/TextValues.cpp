/*
 * Converts flags and records between their text forms and the values or JSON they stand for.
 */
#include "online/TextValues.h"

#include <algorithm>
#include <cctype>

#include "platform/Strings.h"

namespace commonwood {

std::optional<bool> ParseFlag(std::string_view text) {
  // Takes an unsigned char because std::tolower is undefined for negative values other than EOF.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  for (const bool flag : {false, true}) {
    // The lengths must match too, so "" and "Tru" give nothing.
    if (std::ranges::equal(text, std::string_view(FlagText(flag)), {}, lower, lower)) return flag;
  }
  return std::nullopt;
}

std::string MaskQuotes(std::string record) { return platform::ReplaceAll(std::move(record), "\"", "@_@"); }
std::string UnmaskQuotes(std::string masked) { return platform::ReplaceAll(std::move(masked), "@_@", "\""); }

}  // namespace commonwood
