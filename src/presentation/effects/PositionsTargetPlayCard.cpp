/*
 * Aims each attractor at a temporary anchor, made on enabling and destroyed on disabling.
 */
#include "presentation/effects/PositionsTargetPlayCard.h"

#include "engine/animation/ParticleAttractor.h"
#include "engine/render/Projection.h"

namespace commonwood {

Object& PositionsTargetPlayCard::To3DPosition(Object& t) {
  Object& anchor = App().SceneRoot().AddChild("Anchor", ProjectInto(Self(), t));
  creates.emplace_back(anchor);
  return anchor;
}

void PositionsTargetPlayCard::OnEnable() {
  // The lists pair up by index; at() throws if there are fewer targets than attractors.
  for (std::size_t i = 0; i < Source.size(); ++i) Source[i]->target = To3DPosition(*Targets.at(i));
}

void PositionsTargetPlayCard::OnDisable() {
  // Empties the list, so that no anchor is handled twice.
  for (const Link<Object>& anchor : std::exchange(creates, {})) {
    if (anchor && !anchor->IsDying()) anchor->Destroy();
  }
}

}  // namespace commonwood
