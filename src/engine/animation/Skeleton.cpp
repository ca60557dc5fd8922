/*
 * Turns a rig's JSON and the clip files it lists into a Skeleton, and works out what a timeline
 * adds to a pose at a given time. Load reads the joints first, because clips name their joints and
 * ReadClip turns those names into indices into `joints`. Complaints from Require unwind to
 * ReadFile, which throws them again with the file's path in front. Apply needs no names: it
 * samples its keys and piles the weighted result onto the pose.
 */
#include "engine/animation/Skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "platform/Assets.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Property = Timeline::Property;

void Require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

/// Runs `read` on the file's JSON, and names the file in whatever goes wrong.
void ReadFile(const std::string& path, const auto& read) {
  const std::string text = platform::ReadAsset(path);
  try {
    read(Json::parse(text));
  } catch (const std::exception& error) {
    throw platform::AssetError(fmt::format("{}: {}", path, error.what()));
  }
}

// Names are relative to the file that mentions them: "../art/arm.png" in "rigs/hero.json" becomes
// "art/arm.png".
std::string Beside(const std::string& file, const std::string& name) {
  return (std::filesystem::path(file).parent_path() / name).lexically_normal().generic_string();
}

size_t IndexOf(const Skeleton& skeleton, const std::string& joint) {
  const auto found = std::ranges::find(skeleton.joints, joint, &Skeleton::Joint::name);
  Require(found != skeleton.joints.end(), "no joint " + joint);
  return static_cast<size_t>(found - skeleton.joints.begin());
}

// Among n joints a chain has at most n - 1 steps up, so the nth step proves a loop: with 3 joints,
// the third step throws. IndexOf throws on the way if a parent doesn't exist.
void CheckAncestry(const Skeleton& skeleton, const Skeleton::Joint& joint) {
  size_t generations = 0;
  for (const auto* at = &joint; !at->parent.empty(); at = &skeleton.joints[IndexOf(skeleton, at->parent)]) {
    Require(++generations < skeleton.joints.size(), joint.name + " hangs from a loop of joints");
  }
}

/// A key is written [time, value] or [time, x, y].
Timeline ReadTimeline(size_t joint, const std::string& property, const Json& keys) {
  static const std::map<std::string, Property> kProperties{{"move", Property::Move},
                                                           {"turn", Property::Turn},
                                                           {"scale", Property::Scale},
                                                           {"fade", Property::Fade}};
  Require(kProperties.contains(property), "no property " + property);

  Timeline timeline{joint, kProperties.at(property), {}};
  for (const Json& key : keys) {
    // `back` serves both forms: [0.5, 30] gives {30, 30} and [0.5, 4, 7] gives {4, 7}, so a single
    // number scales both axes alike.
    timeline.keys.push_back({key.at(0).get<float>(), {key.at(1).get<float>(), key.back().get<float>()}});
  }
  // Sample relies on both conditions. Two keys may share a time, which makes the value jump there
  // to the later key.
  Require(!timeline.keys.empty() && std::ranges::is_sorted(timeline.keys, {}, &Timeline::Key::time),
          property + " needs keys in order of time");
  return timeline;
}

SkeletonClip ReadClip(const Skeleton& skeleton, const Json& json) {
  SkeletonClip clip{json.at("duration").get<float>(), {}};
  Require(clip.duration > 0, "a clip needs a duration");
  for (const auto& [joint, properties] : json.at("joints").items()) {
    for (const auto& [property, keys] : properties.items()) {
      clip.timelines.push_back(ReadTimeline(IndexOf(skeleton, joint), property, keys));
    }
  }
  return clip;
}

// Eases between the keys on either side of `time`: with 10 at 0 s and 20 at 2 s, time 0.5 gives
// 11.5625, not 12.5. `keys` must not be empty, or the first return would read past the end.
glm::vec2 Sample(const std::vector<Timeline::Key>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Timeline::Key::time);
  if (next == keys.begin()) return next->value;
  const Timeline::Key& last = next[-1];
  if (next == keys.end()) return last.value;
  return glm::mix(last.value, next->value, glm::smoothstep(last.time, next->time, time));
}

}  // namespace

void Timeline::Apply(JointPose& pose, float time, float weight) const {
  const glm::vec2 value = Sample(keys, time);
  switch (property) {
    case Property::Move: pose.move += value * weight; break;
    case Property::Turn: pose.turn += value.x * weight; break;
    // A factor has to fade towards 1, not 0: a scale of 3 at weight 0.5 multiplies by 2, and at
    // weight 0 changes nothing.
    case Property::Scale: pose.scale *= glm::mix(glm::vec2(1), value, weight); break;
    case Property::Fade: pose.fade += value.x * weight; break;
  }
}

Skeleton Skeleton::Load(const std::string& path) {
  Skeleton skeleton;
  std::vector<std::string> clipFiles;
  ReadFile(path, [&](const Json& rig) {
    for (const Json& joint : rig.at("joints")) {
      const Json& at = joint.at("at");
      skeleton.joints.push_back({.name = joint.at("name"),
                                 .parent = joint.value("parent", ""),
                                 .at = {at.at(0).get<float>(), at.at(1).get<float>()},
                                 .picture = joint.contains("picture") ? Beside(path, joint["picture"]) : "",
                                 .alpha = joint.value("alpha", 1.f)});
    }
    // Waits until all joints are in, since a child may be listed before its parent.
    for (const Joint& joint : skeleton.joints) CheckAncestry(skeleton, joint);
    rig.at("clips").get_to(clipFiles);
  });
  // Read after the rig's own ReadFile has returned, so that an error in a clip file is reported
  // under that file's path alone. When two files hold a clip of the same name, the later one wins.
  for (const std::string& file : clipFiles) {
    ReadFile(Beside(path, file), [&](const Json& clips) {
      for (const auto& [name, clip] : clips.items()) skeleton.clips[name] = ReadClip(skeleton, clip);
    });
  }
  return skeleton;
}

}  // namespace engine
