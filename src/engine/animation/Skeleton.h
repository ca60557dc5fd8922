#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// How far a joint is from rest. Poses of several tracks pile up: scales multiply, the rest adds.
struct JointPose {
  glm::vec2 move{0};
  float turn = 0;  ///< Degrees, anticlockwise.
  glm::vec2 scale{1};
  float fade = 0;  ///< Added to the joint's alpha.
};

/// One property of one joint over time. It eases from key to key and holds outside them.
struct Timeline {
  enum class Property { Move, Turn, Scale, Fade };
  struct Key {
    float time;
    glm::vec2 value;  ///< Turns and fades use x alone.
  };

  /// Piles the value at `time` onto `pose`, weakened by `weight`.
  void Apply(JointPose& pose, float time, float weight) const;

  size_t joint = 0;
  Property property = Property::Move;
  std::vector<Key> keys;  ///< At least one, in order of time.
};

struct SkeletonClip {
  float duration = 0;
  std::vector<Timeline> timelines;
};

/// A jointed figure and the clips it knows.
struct Skeleton {
  struct Joint {
    std::string name;
    std::string parent;   ///< Empty for a root.
    glm::vec2 at{0};      ///< Rest position within the parent.
    std::string picture;  ///< Asset path; empty for a bare joint.
    float alpha = 1;
  };

  /// Reads a rig file and the clip files that it lists. Throws AssetError.
  static Skeleton Load(const std::string& path);

  std::vector<Joint> joints;  ///< In drawing order, back to front.
  std::map<std::string, SkeletonClip, std::less<>> clips;
};

}  // namespace engine
