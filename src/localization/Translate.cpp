/*
 * Takes the language from the settings, or from the system when none is stored, loads the table at
 * the start and answers lookups through the shared `instance`. Until the table has loaded,
 * `Localize` gives nothing and `Text` falls back to the key.
 */
#include "localization/Translate.h"

#include "platform/Assets.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Strings.h"

namespace commonwood {
namespace {

constexpr const char* kLanguageSetting = "Language";

}  // namespace

void Translate::Awake() { instance = this; }

void Translate::Start() {
  language = NormalizeLenguage(App().settings.Get(kLanguageSetting, platform::SystemLanguage()));
  const std::string mCSV = platform::ReadFile(platform::AssetFolder() / "languages_tsv.txt").value_or("");
  if (mCSV.empty()) return LogError("languages_tsv.txt is missing or empty: texts stay untranslated");
  mHasTable = LanguageTable(mCSV);
  isInit = true;
}

std::optional<std::string> Translate::Localize(const std::string& mString) const {
  if (!isInit) return std::nullopt;
  return mHasTable.Lookup(language, mString);
}

std::string Translate::Text(const std::string& key, const std::string& name) {
  // The name goes in after the lookup, because the table's keys hold "%P%" itself.
  return platform::ReplaceAll(instance ? instance->Localize(key).value_or(key) : key, "%P%", name);
}

std::string Translate::NormalizeLenguage(const std::string& localLanguage) {
  if (localLanguage == "Chinese") return "ChineseSimplified";
  return FindLanguage(localLanguage) ? localLanguage : "English";
}

void Translate::OnApplicationFocus(bool /*focused*/) { StoreLanguage(); }

void Translate::OnApplicationQuit() { StoreLanguage(); }

void Translate::StoreLanguage() const {
  // The language is empty before `Start`, and a focus change that early must not overwrite the
  // stored choice.
  if (!language.empty()) App().settings.Set(kLanguageSetting, language);
}

}  // namespace commonwood
