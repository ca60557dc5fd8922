/*
 * Collects the record hashes that devices report in two maps, comparing each on arrival, so that
 * only missing kept turns are left to check at the end.
 */
#include "autoplay/Fingerprints.h"

#include <fmt/format.h>

#include <stdexcept>

namespace autoplay {

std::optional<int> Fingerprints::Hear(const std::string& line) {
  // The record that ends the match starts no turn, but comes all the same.
  const bool turn = line.starts_with("turn ") || line.starts_with("final ");
  if (!turn && !line.starts_with("kept ")) return std::nullopt;
  const std::string rest = line.substr(line.find(' ') + 1);
  // Parsing stops at the space: "12 ab" gives 12.
  const int at = std::stoi(rest);
  const std::string fingerprint = rest.substr(rest.find(' ') + 1);
  (turn ? came : kept).emplace(at, fingerprint);
  // An earlier hash is never overwritten by emplace, so a differing one is caught here, whichever
  // map holds it.
  for (const auto* told : {&came, &kept}) {
    const auto seen = told->find(at);
    if (seen != told->end() && seen->second != fingerprint)
      throw std::runtime_error(
          fmt::format("the record of version {} {} another", at, turn ? "came as" : "was kept as"));
  }
  return at;
}

void Fingerprints::CheckKeptCame() const {
  for (const auto& [version, fingerprint] : kept) {
    // The version suffices, as Hear has already compared the hashes.
    if (!came.contains(version))
      throw std::runtime_error(fmt::format("the turn kept offline for version {} never came", version));
  }
}

}  // namespace autoplay
