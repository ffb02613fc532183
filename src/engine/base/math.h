#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are degrees unless named otherwise.
// Vectors start at zero and rotations at identity.
namespace smithereens {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Red, green, blue and alpha in 0..1, as a paint program shows them; not premultiplied.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  return {((hex >> 16) & 0xFF) / 255.f, ((hex >> 8) & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
}

constexpr Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

// Not clamped: a `share` outside 0..1 extrapolates.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}

// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// The share of its way that something covers in `seconds` if it trails its goal by `lag` seconds.
inline float CatchUpShare(float seconds, float lag) {
  return lag > 0 ? 1 - std::exp(-seconds / lag) : 1;
}

inline float DistanceSquared(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }

// Zero stays zero.
Vec2 Normalize(Vec2 vector);
Vec3 Normalize(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
// Of unit length, for a `direction` of unit length.
Vec3 AnyPerpendicular(Vec3 direction);

Quat AngleAxis(float degrees, Vec3 axis);

// Turns about Z, then X, then Y.
Quat FromEuler(Vec3 degrees);

// The inverse of FromEuler, each angle within -180..180.
Vec3 ToEuler(Quat rotation);

// Takes +Z to `forward`, with +Y as near to `up` as can be; identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

// The shortest turn that takes one direction to the other.
Quat FromToRotation(Vec3 from, Vec3 to);

// Normalised linear blend along the shorter arc; `share` is clamped to 0..1.
Quat LerpRotation(Quat from, Quat to, float share);

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  // Unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box. It starts empty and grows around what it is given.
struct Bounds {
  Vec3 min{1e30f};
  Vec3 max{-1e30f};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  bool operator==(const Bounds&) const = default;

  void Enclose(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
};

}  // namespace smithereens
