#pragma once

#include <optional>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Video.h"
#include "engine/render/Visual.h"

namespace engine {

/// How a particle system emits and how its particles live. Lengths are world units, angles degrees.
struct Emission {
  /// Each particle draws its own value from this.
  struct Range {
    float low = 0, high = low;
  };

  /// Particles made at once, and particles a second for `duration` (for ever when there is none).
  int burst = 0;
  float rate = 0;
  std::optional<float> duration;
  /// Starts as if it had been running for a lifetime.
  bool prewarm = false;
  /// The box around the object in which particles are born.
  Vec2 area{0};

  Range lifetime{1};
  Range speed{0};
  Range direction{0, 360};
  Vec2 gravity{0};
  /// The rate at which speed is lost.
  float drag = 0;
  /// How far a particle wanders to either side of its path.
  float flutter = 0;

  /// The picture's width at birth, and what that has been multiplied by at death.
  Range size{1};
  float growth = 1;
  Range angle{0};
  Range spin{0};
  Color color = kWhite;
  /// The shares of its life over which a particle appears and vanishes.
  float fadeIn = 0.1F, fadeOut = 0.4F;
};

/// Emits copies of a picture into the world. It starts afresh whenever it is shown, and its particles
/// vanish when it is hidden.
class ParticleSystem : public Visual {
 public:
  explicit ParticleSystem(const Emission& emission = {}) : emission(emission) {}

  Emission emission;
  Picture picture;
  /// While set, every particle curves towards this point and reaches it as its life ends.
  std::optional<Vec3> destination;

  /// Where the living particles are, oldest first.
  std::vector<Vec3> Positions() const;

  void OnEnable() override;
  void Animate() override;
  void Draw(Painter& painter, const Placement& place) override;

 private:
  struct Particle {
    Vec3 position;
    Vec2 velocity;
    float lifetime, size, angle, spin, phase;
    float age = 0;
  };

  void Emit();
  void Advance(float seconds);
  Vec3 PositionOf(const Particle& particle) const;

  std::vector<Particle> particles;
  std::vector<Vertex> triangles;
  float elapsed = 0;
  /// Particles that the rate has earned and that aren't born yet.
  float due = 0;
  /// Emission waits for the first frame, by which time the object has been put in its place.
  bool fresh = true;
};

}  // namespace engine
