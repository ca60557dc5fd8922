#pragma once

#include "Prelude.h"
#include "engine/ui/Text.h"

namespace commonwood {

/// Keeps the Text on its object in the current language. Whatever other code writes there is the new key.
class localizeUIText : public Component {
 public:
  /// The key.
  std::string id;
  /// Stands for "%P%" in the text: a nickname or a number, which is never translated.
  std::string name;

  /// Translates at once, and costs nothing while the key stays the same.
  void SetKey(const std::string& key);

  void OnEnable() override { Localize(); }
  /// Late, so that a key written in this frame is never drawn.
  void LateUpdate() override { Localize(); }

 private:
  void Localize();

  Link<Text> text;
  std::string last, lastName;
  /// The language of `last`.
  std::string txt;
  bool isLocalized = false;
};

}  // namespace commonwood
