#include "scenes/Effects.h"

#include "content/EffectSequence.h"
#include "content/SpriteChanger.h"
#include "engine/animation/Animator.h"
#include "presentation/Layers.h"

namespace commonwood {

namespace {

constexpr Emission::Range kAnyAngle{0, 360};
constexpr Emission::Range kTumbling{-240, 240};

/// So many particles that an effect looks as dense at any size.
int CountFor(float radius, float perUnit) { return static_cast<int>(4 + radius * perUnit); }

}  // namespace

ParticleSystem& AddParticles(Object& parent, const std::string& particle, const Emission& emission) {
  Object& emitter = parent.AddChild(particle);
  auto& system = emitter.Add<ParticleSystem>(emission);
  PutInFront(system);
  emitter.Add<SpriteChanger>(SpriteChanger::BundleType::particles, SpriteChanger::AssetType::material,
                             SpriteChanger::TargetType::particles, particle);
  return system;
}

void PutInFront(Visual& visual) {
  visual.sortingLayer = sorting::kEffects;
  visual.canvasOrder = kEffectsCanvas;
}

void PutBehind(Visual& visual) {
  visual.sortingLayer = sorting::kScenery;
  visual.canvasOrder.reset();
}

Object& AddBurst(Object& parent, std::string name, float radius) {
  Object& burst = parent.AddHiddenChild(std::move(name));
  const float grain = std::sqrt(radius);
  AddParticles(burst, "glow",
               {.burst = 1, .lifetime = {0.45F}, .size = {radius}, .growth = 2.2F, .fadeOut = 0.8F});
  AddParticles(burst, "ring",
               {.burst = 1, .lifetime = {0.55F}, .size = {radius * 0.35F}, .growth = 6, .fadeOut = 0.8F});
  AddParticles(burst, "petal",
               {.burst = CountFor(radius, 3),
                .lifetime = {0.6F, kBurstSeconds},
                .speed = {radius * 2, radius * 4.5F},
                .gravity = {0, -4},
                .drag = 4,
                .size = {0.25F * grain, 0.4F * grain},
                .angle = kAnyAngle,
                .spin = kTumbling});
  AddParticles(burst, "spark",
               {.burst = CountFor(radius, 6),
                .lifetime = {0.45F, kBurstSeconds},
                .speed = {radius * 1.5F, radius * 6},
                .drag = 5,
                .size = {0.35F * grain, 0.7F * grain},
                .growth = 0.5F,
                .spin = kTumbling});
  return burst;
}

Object& AddGlow(Object& parent, std::string name, float radius) {
  Object& glow = parent.AddHiddenChild(std::move(name));
  PutBehind(AddParticles(glow, "glow",
                         {.burst = 1,
                          .rate = 1.25F,
                          .lifetime = {1.6F},
                          .size = {radius * 1.8F},
                          .growth = 1.25F,
                          .fadeIn = 0.3F,
                          .fadeOut = 0.5F}));
  return glow;
}

Object& AddGathering(Object& parent, std::string name, float radius, float seconds) {
  Object& gathering = parent.AddHiddenChild(std::move(name));
  const float flight = std::min(seconds * 0.6F, 0.6F);
  AddParticles(gathering, "spark",
               {.burst = CountFor(radius, 2),
                .rate = 10 * radius,
                .duration = seconds - flight,
                .area = Vec2(radius * 2),
                .lifetime = {flight},
                .size = {0.45F, 0.8F},
                .growth = 0.7F,
                .spin = kTumbling,
                .fadeIn = 0.4F,
                .fadeOut = 0.15F});
  AddParticles(gathering, "glow",
               {.burst = 1,
                .lifetime = {seconds},
                .size = {radius * 0.3F},
                .growth = 4,
                .fadeIn = 0.8F,
                .fadeOut = 0.1F});
  gathering.Add<ParticleAttractor>().target = gathering;
  return gathering;
}

ParticleAttractor& AddTrail(Object& parent, std::string name, float seconds) {
  Object& trail = parent.AddHiddenChild(std::move(name));
  const float flight = std::min(seconds * 0.7F, 0.9F);
  const float lift = 9 / flight;  // Thrown upwards, so that it arrives in an arc.
  AddParticles(trail, "spark",
               {.rate = 80,
                .duration = seconds - flight,
                .area = {0.5F, 0.5F},
                .lifetime = {flight},
                .speed = {lift * 0.7F, lift},
                .direction = {80, 100},
                .drag = 1.5F / flight,
                .flutter = 0.4F,
                .size = {0.35F, 0.85F},
                .spin = kTumbling,
                .fadeOut = 0.1F});
  for (const auto& [particle, size] : {std::pair{"glow", 2.2F}, std::pair{"spark", 1.4F}}) {
    AddParticles(trail, particle,
                 {.burst = 1,
                  .lifetime = {flight},
                  .speed = {lift * 0.85F},
                  .direction = {90},
                  .drag = 1.5F / flight,
                  .size = {size},
                  .spin = {300},
                  .fadeOut = 0.1F});
  }
  return trail.Add<ParticleAttractor>();
}

FXLauncher& AddSequence(Object& object, const std::string& name) {
  const auto find = [&](const std::string& wanted) {
    Object* found = object.Find(wanted);
    if (!found) LogError("{}: there is no object \"{}\"", SequencePath(name), wanted);
    return found;
  };
  auto& launcher = object.Add<FXLauncher>();
  for (const EffectStep& step : LoadSequence(name)) {
    FXLauncher::FXNode node{.animId = step.animId,
                            .timeToGo = step.timeToGo,
                            .effect = step.effect,
                            .dissableOnEnd = step.dissableOnEnd};
    for (const std::string& shown : step.particles) node.particles.emplace_back(find(shown));
    if (Object* animated = step.anim.empty() ? nullptr : find(step.anim))
      node.anim = animated->Get<Animator>();
    launcher.FXs.push_back(std::move(node));
  }
  return launcher;
}

}  // namespace commonwood
