#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace commonwood {

/// A button of the options panel for an action that isn't always possible. It says what it does, or why not.
class ActionOption : public Component {
 public:
  Link<Button> button;
  Link<Text> text;
  std::string enableText, disableText;
  /// Shown only while the action is possible.
  std::vector<Link<Object>> toDisable;

  void OnEnable() override {
    const bool possible = IsPossible();
    button->interactable = possible;
    if (text) text->text = possible ? enableText : disableText;
    SetActive(toDisable, possible);
  }

 protected:
  ActionOption(std::string enableText, std::string disableText)
      : enableText(std::move(enableText)), disableText(std::move(disableText)) {}

  virtual bool IsPossible() const = 0;
};

}  // namespace commonwood
