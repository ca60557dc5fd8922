#include "board/tree/Sprout.h"

#include "engine/animation/Curve.h"

namespace commonwood {

// At 0.37 the spring first reaches its full size.
bool Sprout::MustWait() const { return after && after->progress < 0.37F; }

Routine Sprout::Grow() {
  Self().opacity = 0;
  if (MustWait()) co_await While([this] { return MustWait(); });

  Self().opacity = 1;
  co_await Over(seconds, [this](float t) {
    progress = t;
    Self().localScale = glm::mix(from, Vec3(1), ease::OutBack(t));
  });
}

}  // namespace commonwood
