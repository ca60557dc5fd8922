/*
 * Measures a text in one pass without parsing it, by its brackets and commas outside strings.
 */
#include "platform/JsonShape.h"

namespace platform {

bool IsModestJson(std::string_view text, std::size_t maxValues) {
  constexpr int kMaxDepth = 16;
  int depth = 0;
  // A comma adds one value to the first: "[1,2,3]" has two and counts 3.
  std::size_t values = 1;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      // Skips the escaped character, so that \" doesn't end the string.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (c == ',' && ++values > maxValues) {
      return false;
    }
  }
  return true;
}

}  // namespace platform
