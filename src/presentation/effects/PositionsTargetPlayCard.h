#pragma once

#include <vector>

#include "Prelude.h"

namespace engine {
class ParticleAttractor;
}  // namespace engine

namespace commonwood {

/// While its step lasts, aims each attractor at where its target was seen when the step started.
class PositionsTargetPlayCard : public Component {
 public:
  std::vector<Link<Object>> Targets;
  std::vector<Link<ParticleAttractor>> Source;

  /// An anchor at the target's place in this object's plane, which lasts until the step ends.
  Object& To3DPosition(Object& t);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Link<Object>> creates;
};

}  // namespace commonwood
