#pragma once

#include <string>

#include "Prelude.h"

namespace engine {
class Text;
}

namespace commonwood {

class LabelLocator;

/// A text with a fixed start and end. On the place-items panel its middle is the number of pieces left,
/// which also drives the chooser.
class DinamicText : public Component {
 public:
  std::string msg1, msg2;
  Link<Text> text;
  Link<LabelLocator> label;

  void SetText(const std::string& middle, bool reset);
  bool GetCommonColor() const;
  void SetCommonColor(bool v);
  bool IsSelected() const;
};

}  // namespace commonwood
