/*
 * Cuts and rewrites text by searching it from left to right.
 */
#include "platform/Strings.h"

namespace platform {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    parts.emplace_back(text.substr(0, at));
  }
  // The rest after the last separator, even if empty: "a,b," gives "a", "b" and "".
  parts.emplace_back(text);
  return parts;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // Resumes behind the inserted text, so a `to` that contains `from` isn't replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace platform
