#pragma once

#include <string>
#include <vector>

#include "content/Lookup.h"

namespace commonwood {

/// Music and sound effects, as asset paths.
struct SoundLoader {
  std::vector<std::string> BGs;
  std::vector<std::string> FX;

  /// Empty when there is no such effect.
  std::string GetFX(int id) const { return EntryAt(FX, id); }
  const std::vector<std::string>& GetBGs() const { return BGs; }
};

}  // namespace commonwood
