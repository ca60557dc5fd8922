#pragma once

#include "Prelude.h"

namespace commonwood {

/// Opens a web page in the system's browser: by default the game's own, if the stored setting "WebPage" names
/// one.
class OpenURL : public Component {
 public:
  std::string url = App().settings.Get("WebPage");

  void Click() const { App().screen.OpenUrl(url); }
};

}  // namespace commonwood
