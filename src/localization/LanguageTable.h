#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace commonwood {

struct Language {
  std::string_view name, code;
};

/// In the order of the table's columns.
inline constexpr std::array<Language, 16> kLanguages{{
    {"Spanish", "es"},
    {"Portuguese", "pt"},
    {"English", "en"},
    {"Italian", "it"},
    {"German", "de"},
    {"French", "fr"},
    {"Korean", "ko"},
    {"Japanese", "ja"},
    {"Polish", "pl"},
    {"Russian", "ru"},
    {"Dutch", "nl"},
    {"Greek", "el"},
    {"Vietnamese", "vi"},
    {"Hebrew", "he"},
    {"ChineseSimplified", "zh-cn"},
    {"ChineseTraditional", "zh-tw"},
}};

/// Nothing for a name that isn't listed.
const Language* FindLanguage(std::string_view name);

/// The translations of "languages_tsv.txt": a row a key, a column a language, "*_*" for a line break.
class LanguageTable {
 public:
  LanguageTable() = default;
  explicit LanguageTable(std::string_view tsv);

  bool Has(std::string_view language, const std::string& text) const { return Find(language, text); }
  /// The text itself when it has no translation.
  std::string Lookup(std::string_view language, const std::string& text) const;

 private:
  const std::string* Find(std::string_view language, const std::string& text) const;

  std::array<std::unordered_map<std::string, std::string>, kLanguages.size()> columns;
};

}  // namespace commonwood
