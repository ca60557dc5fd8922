#pragma once

#include <string>
#include <vector>

namespace commonwood {

/// A step of an effect as its file has it, with objects given by name.
struct EffectStep {
  std::vector<std::string> particles;
  std::string anim, animId;
  float timeToGo = 0;
  bool effect = false;
  bool dissableOnEnd = false;
};

using EffectSequence = std::vector<EffectStep>;

/// "effects/<name>.json".
std::string SequencePath(const std::string& name);

/// Throws unless the text is a list of steps of which exactly one is the effect.
EffectSequence ParseSequence(const std::string& text);

/// Read once. A faulty file is logged and yields a single step that only completes, so that a match never
/// waits in vain.
const EffectSequence& LoadSequence(const std::string& name);

}  // namespace commonwood
