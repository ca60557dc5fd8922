/*
 * Finds the desktop's language from the locale variables of its environment.
 */
#include "platform/Desktop.h"

#include <cstdlib>
#include <utility>

namespace platform {

std::string LanguageOfLocale(std::string_view locale) {
  static constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
      {"es", "Spanish"},
      {"pt", "Portuguese"},
      {"en", "English"},
      {"it", "Italian"},
      {"de", "German"},
      {"fr", "French"},
      {"ko", "Korean"},
      {"ja", "Japanese"},
      {"pl", "Polish"},
      {"ru", "Russian"},
      {"nl", "Dutch"},
      {"el", "Greek"},
      {"vi", "Vietnamese"},
      {"he", "Hebrew"},
      {"zh_TW", "ChineseTraditional"},
      {"zh_HK", "ChineseTraditional"},
      {"zh", "Chinese"}};

  // "pt_BR.UTF-8" is cut to "pt_BR" and then to "pt". The colon ends the first entry of a list
  // such as "fr:en".
  const std::string_view withCountry = locale.substr(0, locale.find_first_of(".@:"));
  const std::string_view alone = withCountry.substr(0, withCountry.find('_'));
  // The first match wins, so "zh_TW" and "zh_HK" must stand before "zh", which would match them
  // too.
  for (const auto& [code, name] : kLanguages) {
    if (code == withCountry || code == alone) return std::string(name);
  }
  return "Unknown";
}

std::string SystemLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable that isn't empty decides, even if its language turns out to be unknown.
    if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
  }
  return "Unknown";
}

}  // namespace platform
