/*
 * Plays clips on numbered tracks and mixes them into one pose. SetAnimation turns the track's
 * current clip into the fading one, Advance moves time and blend on, and Pose adds both clips of a
 * track by their shares.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Log.h"

namespace engine {
namespace {

constexpr float kBlendSeconds = 0.18f;

void Apply(const TrackEntry& entry, float weight, std::span<JointPose> poses) {
  const float time = entry.loop ? std::fmod(entry.trackTime, entry.trackEnd) : entry.trackTime;
  for (const Timeline& timeline : entry.clip->timelines) timeline.Apply(poses[timeline.joint], time, weight);
}

}  // namespace

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view clip, bool loop) {
  const auto found = skeleton.clips.find(clip);
  if (found == skeleton.clips.end()) {
    platform::LogError("The skeleton has no clip \"{}\"", clip);
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>(
      TrackEntry{.clip = &found->second, .loop = loop, .trackEnd = found->second.duration});
  Track& playing = tracks[track];
  playing.fading = std::exchange(playing.current, entry);
  // Pose reads `fading` whenever the blend is below 1, so a track's first clip must start at 1.
  playing.blend = playing.fading ? 0.f : 1.f;
  return entry;
}

void AnimationState::FinishBlending() {
  for (auto& [number, track] : tracks) track.blend = 1;
}

void AnimationState::Advance(float seconds) {
  for (auto& [number, track] : tracks) {
    // Only the current clip's time moves; the fading one holds the moment at which it was
    // replaced.
    track.current->trackTime += seconds * track.current->timeScale;
    // Halfway, after 0.09 seconds, both clips count 0.5.
    track.blend = std::min(1.f, track.blend + seconds / kBlendSeconds);
  }
}

void AnimationState::Pose(std::span<JointPose> poses) const {
  std::ranges::fill(poses, JointPose{});
  for (const auto& [number, track] : tracks) {
    if (track.blend < 1) Apply(*track.fading, 1 - track.blend, poses);
    Apply(*track.current, track.blend, poses);
  }
}

}  // namespace engine
