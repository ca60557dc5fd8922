#pragma once

#include <string>
#include <vector>

#include "content/Region.h"

namespace commonwood {

/// The content of every world.
struct RegionLoader {
  using Region = commonwood::Region;

  std::vector<Region> regions;
  /// What was found wrong while loading. Each line starts with the file at fault, and has been logged.
  std::vector<std::string> errors;

  /// Reads and checks the list of regions at `path` under the assets, and every table that it names.
  static RegionLoader Load(const std::string& path = "regions.json");

  const Region* GetRegion(const std::string& id) const { return FirstWith(regions, &Region::id, id); }
  std::vector<std::string> regionsId() const;
};

}  // namespace commonwood
