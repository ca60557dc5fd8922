/*
 * Simulates particles and draws them as copies of one picture. The first Animate after OnEnable
 * emits the burst and does any prewarming; every Animate then advances by the frame's time.
 * Advance ages, moves and removes particles before it adds new ones. Flutter and the pull of the
 * destination are applied in PositionOf alone, so they never feed back into the stored motion.
 */
#include "engine/animation/ParticleSystem.h"

#include <array>
#include <bit>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Curve.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Painter.h"

namespace engine {

namespace {

constexpr float kPrewarmStep = 0.25F;
constexpr float kFlutterRate = 1.3F;
// Two triangles that share the diagonal from (0, 0) to (1, 1).
constexpr std::array<Vec2, 6> kQuad{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};

float Roll(Emission::Range range) { return Whim().Float(range.low, range.high); }

// A length of 0 means full strength at once, and avoids the division.
float Ramp(float progress, float length) { return length > 0 ? Clamp01(progress / length) : 1; }

}  // namespace

void ParticleSystem::OnEnable() {
  particles.clear();
  elapsed = due = 0;
  fresh = true;
}

void ParticleSystem::Animate() {
  if (std::exchange(fresh, false)) {
    // The burst comes first so that prewarming ages it too: a longest lifetime of 1 takes four
    // steps of 0.25 seconds.
    for (int i = 0; i < emission.burst; ++i) Emit();
    while (emission.prewarm && elapsed < emission.lifetime.high) Advance(kPrewarmStep);
  }
  Advance(Time().delta);
}

void ParticleSystem::Emit() {
  const float heading = glm::radians(Roll(emission.direction));
  const Vec2 offset = emission.area * Vec2{Whim().Float(-0.5F, 0.5F), Whim().Float(-0.5F, 0.5F)};
  particles.push_back({.position = Self().Position() + Vec3(offset, 0),
                       .velocity = Vec2(std::cos(heading), std::sin(heading)) * Roll(emission.speed),
                       .lifetime = Roll(emission.lifetime),
                       .size = Roll(emission.size),
                       .angle = Roll(emission.angle),
                       .spin = Roll(emission.spin),
                       .phase = Whim().Float(0, 2 * kPi)});
}

void ParticleSystem::Advance(float seconds) {
  // Without drag, Approach gives 0 and all speed is kept.
  const float keptSpeed = 1 - Approach(emission.drag, seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * keptSpeed + emission.gravity * seconds;
    particle.position += Vec3(particle.velocity * seconds, 0);
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  // Only the part of a step within the duration earns particles: with a duration of 1, 0.95
  // elapsed and a step of 0.1, that is 0.05 seconds.
  const float emitting = emission.duration ? std::clamp(*emission.duration - elapsed, 0.F, seconds) : seconds;
  elapsed += seconds;
  // At a rate of 10, a step of 0.25 seconds earns 2.5: two are born, aged 0.15 and 0.05, and 0.5
  // is carried over. The older comes first, which keeps the order of Positions.
  for (due += emission.rate * emitting; due >= 1; --due) {
    Emit();
    // Born in the course of the frame, or a fast stream would come in clumps.
    particles.back().age = (due - 1) / emission.rate;
  }
}

Vec3 ParticleSystem::PositionOf(const Particle& particle) const {
  // The random phase keeps particles from swaying in step.
  const float beat = particle.phase + particle.age * kFlutterRate;
  const Vec3 free = particle.position + Vec3(std::sin(beat), std::cos(beat * 1.7F) / 3, 0) * emission.flutter;
  return destination ? Lerp(free, *destination, ease::InOut(particle.age / particle.lifetime)) : free;
}

std::vector<Vec3> ParticleSystem::Positions() const {
  std::vector<Vec3> positions;
  for (const Particle& particle : particles) positions.push_back(PositionOf(particle));
  return positions;
}

void ParticleSystem::Draw(Painter& painter, const Placement& place) {
  if (!picture) return;
  // Scaled to a width of 1, so that a particle's size is its width.
  const Vec2 shape = picture.Size() / picture.Size().x;
  float pixelsPerUnit = 0;
  triangles.clear();
  for (const Particle& particle : particles) {
    const Quat turn = TurnZ(particle.angle + particle.spin * particle.age);
    const auto toScreen = place.Project(glm::translate(Mat4(1), PositionOf(particle)) * glm::mat4_cast(turn));
    if (!toScreen) continue;
    pixelsPerUnit = std::max(pixelsPerUnit, toScreen->Scale());

    const float life = particle.age / particle.lifetime;
    // Growth is fastest at birth: a size of 2 with a growth of 3 ends at 6.
    const Vec2 size = shape * particle.size * Lerp(1.F, emission.growth, ease::Out(life));
    // With a `fadeOut` of 0.4, fading starts at 0.6 of the life, and at 0.8 half the opacity is
    // left.
    const float opacity = place.opacity * Ramp(life, emission.fadeIn) * Ramp(1 - life, emission.fadeOut);
    const Color tint = emission.color.WithAlpha(emission.color.a * opacity);
    // The halves centre the quad on its particle; v runs down the picture while y runs up, hence
    // the opposite signs.
    for (const Vec2 uv : kQuad)
      triangles.push_back({(*toScreen)(size * Vec2(uv.x - 0.5F, 0.5F - uv.y)), uv, tint});
  }
  if (triangles.empty()) return;

  // Rounding up lets one raster serve every particle, however they grow and the camera moves.
  const float widest = emission.size.high * std::max(1.F, emission.growth) * pixelsPerUnit;
  // Widths of 100 and 120 pixels both ask for a raster of 128.
  painter.DrawMesh(picture, shape * static_cast<float>(std::bit_ceil(static_cast<unsigned>(widest))),
                   triangles);
}

}  // namespace engine
