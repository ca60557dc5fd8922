/*
 * Maps a position in the language list to the language in use, wrapping round at both ends; the
 * list must not be empty.
 */
#include "menus/LanguageSelection.h"

#include <algorithm>
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/Translate.h"

namespace commonwood {

void LanguageSelection::OnEnable() {
  const auto current = std::ranges::find(languages, Translate::instance->language, &Entry::lang);
  // An unlisted language is found at the end, and the remainder turns that into 0: with five
  // entries, 5 % 5.
  pos = static_cast<std::size_t>(current - languages.begin()) % languages.size();
  Show();
}

void LanguageSelection::Choose(std::size_t position) {
  pos = position % languages.size();
  Translate::instance->language = Translate::NormalizeLenguage(languages[pos].lang);
  Translate::instance->StoreLanguage();
  Show();
}

void LanguageSelection::Show() const {
  const Entry& entry = languages[pos];
  flag->picture = entry.flag;
  ownName->text = entry.ownName;
  if (const Language* language = FindLanguage(entry.lang)) ownName->language = language->code;
}

}  // namespace commonwood
