#pragma once

#include <functional>

#include "engine/base/random.h"
#include "engine/geometry/modelling.h"

// Building materials and furniture that more than one location uses.
namespace smithereens {

namespace Toybox {
inline constexpr std::uint32_t kInk = 0x38182E;
inline constexpr std::uint32_t kRed = 0xF0484E;
inline constexpr std::uint32_t kYellow = 0xFFCB35;
inline constexpr std::uint32_t kBlue = 0x3D9BF5;
inline constexpr std::uint32_t kGreen = 0x7ED957;
inline constexpr std::uint32_t kPink = 0xFF7FB0;
inline constexpr std::uint32_t kCream = 0xFFEFD0;
inline constexpr std::uint32_t kSteel = 0xB4C4DC;
}  // namespace Toybox

// What a room must cover for the widest window and the hardest camera shake.
inline constexpr Rect kWallArea{{-5.2f, 0}, {5.2f, 7.4f}};
inline constexpr Rect kFloorArea{{-5.2f, -5.8f}, {5.2f, 3.5f}};

// Blends between two colours; `share` is clamped.
Color Mix(std::uint32_t from, std::uint32_t to, float share);

// Lays what faces -Z on the floor, with its +Y pointing away from the camera.
Shape LaidFlat(const Shape& upright);

// A brick, a plank or a flagstone: a face at z = 0 whose soft rim falls back by `bevel`.
Shape Tile(Vec2 size, float bevel);

// One band of a round rug or platform, lying on the floor; its edges are rolled down.
Shape FloorRing(float inner, float outer, Paint paint);

// Staggered rows of tiles on mortar, facing -Z.
struct Masonry {
  Rect area;
  Vec2 pitch;
  float joint = 0.03f;
  float bevel = 0.05f;
  float stagger = 0.5f;    // Share of a tile by which every other row is shifted.
  float roughness = 0.7f;  // Degrees by which a tile may sit askew.
  std::uint32_t mortar = 0;
  std::function<Color(Vec2 centre, RandomSource& random)> colorAt;
};
Shape LayMasonry(const Masonry& masonry);

// Open ground over an area of the XZ plane, in cells of about `cell` units.
Shape Terrain(Rect area, float cell, const std::function<float(Vec2)>& heightAt,
              const std::function<Color(Vec2)>& colorAt);

// Smooth, patchy and within -1..1, with patches about a unit across.
float Mottle(Vec2 point);

// An oval with an uneven edge, facing -Z: a puddle, a clearing, a patch of moss.
Shape Blot(Vec2 radii, int seed);

// These stand on the origin.
Shape Crate(float size, Paint boards);
Shape Barrel(std::uint32_t staves, std::uint32_t hoops);
Shape PaintCan(Paint label);
Shape Boulder(Vec3 radii, std::uint32_t foot, std::uint32_t top, int seed = 1);

// Light in the air, facing -Z, for a translucent or an additive material. A beam falls from
// the origin and fades on its way.
Shape Halo(float radius, Color color);
Shape Beam(float topWidth, float bottomWidth, float length, Color color);

}  // namespace smithereens
