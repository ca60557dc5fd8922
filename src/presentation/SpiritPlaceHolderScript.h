/*
 * Shows a message whose button closes it and then runs the caller's action, if there is one.
 */
#pragma once

#include <string>
#include <utility>

#include "Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace commonwood {

/// A message with one button.
class SpiritPlaceHolderScript : public Component {
 public:
  Link<Text> text;
  Link<Button> b;

  void SetText(const std::string& txt, Action action) const {
    Self().SetActive(true);
    text->text = txt;
    b->onClick = [this, action = std::move(action)] {
      // Hiding comes first, so that an action which activates this object again is not undone.
      Self().SetActive(false);
      if (action) action();
    };
  }
};

}  // namespace commonwood
