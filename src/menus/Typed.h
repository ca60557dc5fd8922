#pragma once

#include <string>

namespace commonwood {

/// In characters.
inline constexpr std::size_t kNicknameLimit = 16;

/// What the player typed or pasted, without the blanks around it.
inline std::string Trimmed(const std::string& typed) {
  const std::size_t first = typed.find_first_not_of(' ');
  return first == typed.npos ? "" : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
}

}  // namespace commonwood
