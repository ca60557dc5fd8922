/*
 * Reads the timed steps of an effect from a JSON file, checks them, and keeps the result by name
 * for the rest of the run.
 */
#include "content/EffectSequence.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace commonwood {

std::string SequencePath(const std::string& name) { return "effects/" + name + ".json"; }

// Throws on malformed JSON, a missing `steps` or `timeToGo`, or a broken rule; the other fields
// have defaults. A step of zero length is allowed.
EffectSequence ParseSequence(const std::string& text) {
  const nlohmann::json file = nlohmann::json::parse(text);
  EffectSequence steps;
  for (const nlohmann::json& step : file.at("steps")) {
    steps.push_back({.particles = step.value("particles", std::vector<std::string>{}),
                     .anim = step.value("anim", ""),
                     .animId = step.value("animId", ""),
                     .timeToGo = step.at("timeToGo").get<float>(),
                     .effect = step.value("effect", false),
                     .dissableOnEnd = step.value("dissableOnEnd", false)});
    if (steps.back().timeToGo < 0) throw std::invalid_argument("a step lasts less than no time");
  }
  if (std::ranges::count_if(steps, &EffectStep::effect) != 1) {
    throw std::invalid_argument("exactly one step must be the effect");
  }
  return steps;
}

const EffectSequence& LoadSequence(const std::string& name) {
  static std::map<std::string, EffectSequence> loaded;
  // The entry is made before the file is read, so a failure is kept too: later calls get the
  // fallback without another read or log line. References into a map stay valid as it grows.
  const auto [entry, isNew] = loaded.try_emplace(name);
  if (!isNew) return entry->second;
  try {
    entry->second = ParseSequence(platform::ReadAsset(SequencePath(name)));
  } catch (const std::exception& error) {
    platform::LogError("{}: {}", SequencePath(name), error.what());
    // A lone effect step still meets the rule that exactly one step is the effect.
    entry->second = {{.effect = true}};
  }
  return entry->second;
}

}  // namespace commonwood
