#pragma once

#include <optional>
#include <string>

#include "Prelude.h"
#include "localization/LanguageTable.h"

namespace commonwood {

/// Keeps the current language and answers lookups, for the whole run.
class Translate : public Component {
 public:
  static inline Link<Translate> instance;

  /// One of the names in kLanguages, once started.
  std::string language;
  bool isInit = false;
  std::string gameFont = "Noto Serif Bold";

  /// The text in the current language, itself when it has no translation; nothing until the table has loaded.
  std::optional<std::string> Localize(const std::string& mString) const;
  /// The text in the current language or, failing that, as it is, with `name` for every "%P%".
  static std::string Text(const std::string& key, const std::string& name = {});
  static std::string NormalizeLenguage(const std::string& localLanguage);

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  /// Written at once, so that no kill loses a choice.
  void StoreLanguage() const;

 private:
  LanguageTable mHasTable;
};

/// Of two texts that differ in the number of what they speak of, the one that agrees with `count`. Texts
/// that carry no numeral (it, them, this one, these cards) need no more forms than these two in any of the
/// languages; a numeral goes beside its text, not in it.
inline std::string ForCount(int count, std::string one, std::string several) {
  return count == 1 ? std::move(one) : std::move(several);
}

}  // namespace commonwood
