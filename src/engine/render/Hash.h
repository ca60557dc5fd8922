#pragma once

#include <functional>

namespace engine {

/// One well-mixed 64-bit key for several values, good enough to stand for them in a cache.
template <class... Values>
std::size_t HashOf(const Values&... values) {
  std::size_t hash = 0;
  const auto mix = [&hash](std::size_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15U + 1;
    hash ^= hash >> 29;
  };
  (mix(std::hash<Values>{}(values)), ...);
  return hash;
}

}  // namespace engine
