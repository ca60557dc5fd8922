#pragma once

#include <utility>

#include "scenes/kit/Widget.h"

namespace commonwood {

/// Keeps an element's look in step with what it depends on, for as long as it is shown.
class EveryFrame : public Component {
 public:
  explicit EveryFrame(kit::Widget::Step step) : step(std::move(step)) {}

  void LateUpdate() override { step(Self()); }

 private:
  kit::Widget::Step step;
};

/// For Widget::With.
inline kit::Widget::Step Always(kit::Widget::Step step) {
  return [step = std::move(step)](Object& self) { self.Add<EveryFrame>(step); };
}

}  // namespace commonwood
