/*
 * Splits a tab-separated text into one map per language, then finds a translation by trying each
 * spelling of the line breaks as a key. `Lookup` adds the way back, from marks to newlines, and
 * gives the text itself when nothing is found.
 */
#include "localization/LanguageTable.h"

#include <algorithm>

#include "platform/Strings.h"

namespace commonwood {
namespace {

/// The ways to write a line break, in the order in which keys are tried.
constexpr std::array<std::string_view, 4> kBreaks{"*_*", "*_* ", " *_*", " *_* "};

}  // namespace

const Language* FindLanguage(std::string_view name) {
  const auto* const found = std::ranges::find(kLanguages, name, &Language::name);
  return found == kLanguages.end() ? nullptr : found;
}

LanguageTable::LanguageTable(std::string_view tsv) {
  const auto cut = [](std::string_view& rest, char separator) {
    const std::string_view first = rest.substr(0, rest.find(separator));
    // The last piece has no separator after it, so the step of size + 1 is held to what is left.
    rest.remove_prefix(std::min(first.size() + 1, rest.size()));
    return first;
  };
  while (!tsv.empty()) {
    std::string_view row = cut(tsv, '\n');
    // Counted before the key is cut off, so the tabs equal the cells after it: a row with two tabs
    // fills columns 0 and 1 only.
    const auto cells = std::min(static_cast<std::size_t>(std::ranges::count(row, '\t')), columns.size());
    const std::string key(cut(row, '\t'));
    for (std::size_t column = 0; column < cells; ++column) columns[column].emplace(key, cut(row, '\t'));
  }
}

const std::string* LanguageTable::Find(std::string_view language, const std::string& text) const {
  const Language* known = FindLanguage(language);
  if (!known) return nullptr;
  const auto& column = columns[static_cast<std::size_t>(known - kLanguages.data())];

  std::string normal = platform::ReplaceAll(text, "\r", "");
  for (const std::string_view spaced : {" \n ", " \n", "\n "})
    normal = platform::ReplaceAll(normal, spaced, "\n");
  for (const std::string_view mark : kBreaks) {
    if (const auto found = column.find(platform::ReplaceAll(normal, "\n", mark)); found != column.end())
      return &found->second;
  }
  return nullptr;
}

std::string LanguageTable::Lookup(std::string_view language, const std::string& text) const {
  const std::string* found = Find(language, text);
  if (!found) return text;
  std::string translation = *found;
  // Backwards, so the longest mark goes first: replacing "*_*" before " *_* " would leave its
  // spaces around the newline.
  std::for_each(kBreaks.rbegin(), kBreaks.rend(),
                [&](std::string_view mark) { translation = platform::ReplaceAll(translation, mark, "\n"); });
  return translation;
}

}  // namespace commonwood
