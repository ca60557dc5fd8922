#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265F;

inline float Clamp01(float value) { return std::clamp(value, 0.F, 1.F); }

/// The point `t` of the way from `from` to `to`; `t` is limited to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// A turn in the picture's plane, from the x axis towards the y axis.
inline Quat TurnZ(float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)); }

/// Turns about z, then x, then y, in degrees.
Quat FromEuler(Vec3 degrees);
/// The reverse of FromEuler, each angle in 0..360.
Vec3 ToEuler(Quat rotation);

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  std::uint32_t ToHex() const;

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.F, centre + size / 2.F}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.F; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Within(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

/// How a flat thing's own coordinates land on the screen.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};

  Vec2 operator()(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
  /// The screen rectangle that encloses `local`.
  Rect operator()(const Rect& local) const;
  /// The own coordinates of a screen point; not finite when the thing has been scaled to nothing.
  Vec2 Inverse(Vec2 screenPoint) const;
  /// Pixels to a unit, along the axis that has more.
  float Scale() const { return std::max(glm::length(xAxis), glm::length(yAxis)); }
};

struct Ray {
  Vec3 origin{0}, direction{0, 0, 1};
};

}  // namespace engine
