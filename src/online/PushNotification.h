#pragma once

#include "Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace commonwood {

/// The banner that shows a push message, or a short notice, for a moment.
class PushNotification : public Component {
 public:
  Link<Animator> anim;  ///< Takes the triggers "Show" and "Hide".
  Link<Text> title;
  Link<Text> body;
  float time = 2;

  /// A second message replaces the texts, and doesn't keep the banner up for longer.
  void ShowNotification(const std::string& _title, const std::string& _body);
  void Hide();

 private:
  Routine HideLater();
};

}  // namespace commonwood
