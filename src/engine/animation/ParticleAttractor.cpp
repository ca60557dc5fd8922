/*
 * Update gives the target's projected place to every particle system on and below the object, or
 * clears their destination without a target.
 */
#include "engine/animation/ParticleAttractor.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Projection.h"

namespace engine {

void ParticleAttractor::Update() {
  std::optional<Vec3> destination;
  if (target) destination = ProjectInto(Self(), *target);
  for (ParticleSystem* system : Self().GetAllBelow<ParticleSystem>()) system->destination = destination;
}

}  // namespace engine
