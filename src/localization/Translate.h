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

 private:
  void StoreLanguage() const;

  LanguageTable mHasTable;
};

}  // namespace commonwood
