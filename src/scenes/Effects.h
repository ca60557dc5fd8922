#pragma once

#include <string>

#include "Prelude.h"
#include "engine/animation/ParticleAttractor.h"
#include "engine/animation/ParticleSystem.h"
#include "presentation/FXLauncher.h"

// The makings of effects, for objects in the world. They are drawn over the cards and the panels, in the
// current world's particles. Each of the first five adds a hidden child for a sequence's step to show.

namespace commonwood {

inline constexpr float kBurstSeconds = 0.8F;

/// A flash, a ring, sparks and petals, which are over after kBurstSeconds.
Object& AddBurst(Object& parent, std::string name, float radius);
/// A soft light that throbs while it is shown. It lies behind the figures and the tree.
Object& AddGlow(Object& parent, std::string name, float radius);
/// Sparks that close in on the object from `radius` around it, over `seconds`.
Object& AddGathering(Object& parent, std::string name, float radius, float seconds);
/// A comet that flies to the attractor's target. The last of its tail arrives after `seconds`.
ParticleAttractor& AddTrail(Object& parent, std::string name, float seconds);

/// A shown child that emits one of the world's particles: "spark", "glow", "ring", "mote" or "petal".
ParticleSystem& AddParticles(Object& parent, const std::string& particle, const Emission& emission);

/// Over the cards and the panels, or between the landscape and whatever stands in it.
void PutInFront(Visual& visual);
void PutBehind(Visual& visual);

/// A launcher on `object` for the sequence in assets/effects/<name>.json. Its steps name objects below
/// `object`, so add those first.
FXLauncher& AddSequence(Object& object, const std::string& name);

}  // namespace commonwood
