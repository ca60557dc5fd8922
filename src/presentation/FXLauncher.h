#pragma once

#include <string>
#include <vector>

#include "Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace commonwood {

/// Plays an effect as a sequence of timed steps.
class FXLauncher : public Component {
 public:
  struct FXNode {
    /// Shown when the step starts.
    std::vector<Link<Object>> particles;
    /// Gets the trigger `animId`, if there is one, when the step starts.
    Link<Animator> anim;
    std::string animId;
    float timeToGo = 0;
    /// The completion is called when this step ends.
    bool effect = false;
    bool dissableOnEnd = false;
  };

  std::vector<FXNode> FXs;

  /// Several runs may overlap. Hiding the launcher ends them without their completions.
  void PlayEffect(Action completion = {});
  Routine PlayEffectCoroutine(Action completion);
  /// Hides what the steps show; a run goes on.
  void DismissEffect();
};

/// Nobody waits in vain for an effect that is missing or hidden: it completes at once, inside the call.
void PlayOrComplete(const Link<FXLauncher>& launcher, Action completion = {});

}  // namespace commonwood
