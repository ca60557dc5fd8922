#pragma once

#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "engine/animation/Skeleton.h"

namespace engine {

/// One playing of a clip.
struct TrackEntry {
  const SkeletonClip* clip = nullptr;
  bool loop = false;
  float timeScale = 1;
  float trackTime = 0;  ///< Seconds played. It runs on past the end.
  float trackEnd = 0;   ///< Length of one pass.
};

/// The clips that a skeleton is playing, one on each numbered track.
class AnimationState {
 public:
  /// The skeleton must outlive this.
  explicit AnimationState(const Skeleton& skeleton) : skeleton(skeleton) {}

  /// Blends the track over to the named clip. An unknown name is logged and gives null.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view clip, bool loop);
  /// Every track shows its latest clip alone.
  void FinishBlending();

  void Advance(float seconds);
  /// Overwrites `poses`, one for each joint, with the sum of all tracks.
  void Pose(std::span<JointPose> poses) const;

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::shared_ptr<TrackEntry> fading;
    float blend = 1;  ///< Share of `current`.
  };

  const Skeleton& skeleton;
  std::map<int, Track> tracks;
};

}  // namespace engine
