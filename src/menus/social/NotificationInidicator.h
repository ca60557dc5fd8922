#pragma once

#include "Prelude.h"
#include "engine/ui/Text.h"

namespace commonwood {

/// A badge with a count, shown only while there is something to count.
class NotificationInidicator : public Component {
 public:
  Link<Text> number;

  void SetValue(int v) {
    number->text = std::to_string(v);
    Self().SetActive(v > 0);
  }
};

}  // namespace commonwood
