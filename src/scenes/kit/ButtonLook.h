#pragma once

#include "Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace commonwood::kit {

/// Eases the Button on its object between rest, hover, press and disabled. It sets the object's scale,
/// and its Panel's colours if it has one.
class ButtonLook : public Component {
 public:
  explicit ButtonLook(Color face = kWhite) : face(face) {}

  Color face;
  /// The face of a Toggle that is on.
  std::optional<Color> onFace;

  void OnEnable() override;
  void LateUpdate() override;

 private:
  /// Each from 0 to 1.
  struct Mood {
    float hover = 0, press = 0, disabled = 0, on = 0;
  };

  Mood Wanted() const;
  void Show() const;

  Link<Button> button;
  Link<Panel> panel;
  Mood mood;
  bool justShown = false;
};

}  // namespace commonwood::kit
