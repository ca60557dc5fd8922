#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The English name of a locale's language: "de_DE.UTF-8" gives "German", "zh_TW" "ChineseTraditional".
/// A language that isn't listed gives "Unknown".
std::string LanguageOfLocale(std::string_view locale);

/// The language that this user's desktop speaks.
std::string SystemLanguage();

}  // namespace platform
