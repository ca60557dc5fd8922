#pragma once

#include "Prelude.h"
#include "engine/render/Picture.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace commonwood {

/// Steps through the languages. Every text on the screen follows at once.
class LanguageSelection : public Component {
 public:
  struct Entry {
    std::string lang;
    /// What its speakers call it, so that they find it from any other language.
    std::string ownName;
    Picture flag;
  };

  std::vector<Entry> languages;
  Link<Image> flag;
  Link<Text> ownName;

  void Next() { Choose(pos + 1); }
  void Prev() { Choose(pos + languages.size() - 1); }

  /// A language that isn't listed shows as the first.
  void OnEnable() override;

 private:
  void Choose(std::size_t position);
  void Show() const;

  std::size_t pos = 0;
};

}  // namespace commonwood
