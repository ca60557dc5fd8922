#pragma once

#include "Prelude.h"

namespace commonwood::kit {

/// Slides and fades its element in each time it is shown, also while the game is paused. Until then its
/// buttons take no click, so the second half of a double click never lands on a newcomer.
class Appear : public Component {
 public:
  static constexpr float kSeconds = 0.25F;

  explicit Appear(Vec2 from) : from(from) {}

  void OnEnable() override;
  void Update() override;

 private:
  void Show() const;

  Vec2 from;
  float progress = 0;
};

}  // namespace commonwood::kit
