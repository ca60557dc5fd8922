#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace engine {

/// Seeded chance that gives the same numbers with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : bits(seed) {}

  /// From `low` up to but excluding `high`; `low` when there is nothing between them.
  int Int(int low, int high) {
    return high <= low ? low : low + static_cast<int>(bits() % static_cast<std::uint64_t>(high - low));
  }

  float Float(float low = 0, float high = 1) {
    return low + (high - low) * static_cast<float>(bits() >> 40) / static_cast<float>(1 << 24);
  }

  /// A position in a list that isn't empty.
  template <class List>
  std::size_t IndexIn(const List& list) {
    return static_cast<std::size_t>(Int(0, static_cast<int>(std::size(list))));
  }

  template <class List>
  auto Pick(const List& list) {
    return list.at(IndexIn(list));
  }

 private:
  std::mt19937_64 bits;
};

/// The generator that decides the game: one seed and the same clicks give the same match.
Random& Chance();
/// The generator for particles, sway and whatever else is only looked at.
Random& Whim();

}  // namespace engine
