#pragma once

#include "Prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace commonwood {

/// A developer's slider for the hub's `level`.
class RangeScript : public Component {
 public:
  Link<Text> text;

  void UpdateText(float v);
  void Start() override { ShowLevel(); }

 private:
  void ShowLevel() const;
};

}  // namespace commonwood
