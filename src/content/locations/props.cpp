/*
 * Builds the shapes that several levels share, from tiles and terrain to crates and shafts of
 * light. Each function returns a finished Shape and keeps nothing between calls: variation comes
 * from a fixed or passed seed, so equal arguments give equal models. Small pieces feed larger
 * ones: LayMasonry and Crate are made of Tile, and Boulder takes its dents from Mottle.
 */
#include "content/locations/props.h"

#include <cmath>

namespace smithereens {

using namespace Toybox;

Color Mix(std::uint32_t from, std::uint32_t to, float share) {
  return Lerp(Rgb(from), Rgb(to), Clamp01(share));
}

Shape LaidFlat(const Shape& upright) { return upright.Turned(90, 0, 0); }

// Has twelve vertices, three to a corner: 3k lies on the face, 3k + 1 and 3k + 2 on the rim. The
// rim spans the full `size`, so `bevel` must stay below half the shorter side, or the face would
// turn inside out.
Shape Tile(Vec2 size, float bevel) {
  constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  Mesh mesh;
  // Each corner has its point on the face and two on the rim, in anticlockwise order.
  for (const Vec2& corner : kCorners) {
    const Vec2 inner = corner * (size / 2.f - bevel);
    mesh.vertices.push_back({.position = {inner, 0}, .normal = -kForward});
    Vec2 outwards[] = {{corner.x, corner.y * 0.3f}, {corner.x * 0.3f, corner.y}};
    // Where the signs differ, the two rim points come out clockwise, which would flip the
    // triangles built from them.
    if (corner.x != corner.y) std::swap(outwards[0], outwards[1]);
    for (const Vec2& out : outwards) {
      mesh.vertices.push_back(
          {.position = {inner + out * bevel, bevel}, .normal = Normalize(Vec3(out, -0.35f))});
    }
  }
  // Each pass closes one corner and the side leading to the next; the remainder joins the last
  // corner, 9, to vertex 0.
  for (std::uint32_t at = 0; at < 12; at += 3) {
    const std::uint32_t next = (at + 3) % 12;
    AddTriangle(mesh, at, at + 1, at + 2);
    AddTriangle(mesh, at, at + 2, next + 1);
    AddTriangle(mesh, at, next + 1, next);
  }
  AddTriangle(mesh, 0, 3, 6);
  AddTriangle(mesh, 0, 6, 9);
  return Shape(std::move(mesh));
}

Shape FloorRing(float inner, float outer, Paint paint) {
  constexpr float kHeight = 0.028f;  // Just beneath the shadows of moving things.
  Outline profile{{outer + 0.01f, 0.005f}, {outer - 0.02f, kHeight}, {inner, kHeight}};
  // With `inner` at 0 the profile already ends on the axis, and this point would land at a radius
  // of -0.03.
  if (inner > 0) profile.emplace_back(inner - 0.03f, 0.005f);
  return Lathe(profile, 44).Painted(paint);
}

Shape LayMasonry(const Masonry& masonry) {
  const auto& [area, pitch, joint, bevel, stagger, roughness, mortar, colorAt] = masonry;
  // colorAt draws from this generator too, so a change in how many numbers it takes alters the
  // tilt of all later tiles.
  RandomSource random(3);
  const Shape tile = Tile(pitch - joint, bevel);
  Shape wall = Quad(area.Size()).At({area.Center(), bevel}).Painted(Matt(mortar));
  // Rounded up, so tiles may overhang the area but leave no end bare. A width of 10.4 with a pitch
  // of 1 gives 6, hence columns -6 to 6. Odd rows shift right and still cover the left end while
  // `stagger` is at most 0.5.
  const int halfCount = static_cast<int>(std::ceil(area.Size().x / 2 / pitch.x));
  for (int row = 0; row * pitch.y < area.Size().y; ++row) {
    for (int column = -halfCount; column <= halfCount; ++column) {
      const Vec2 centre(area.Center().x + (column + row % 2 * stagger) * pitch.x,
                        area.min.y + (row + 0.5f) * pitch.y);
      const Quat askew = FromEuler(random.OnUnitSphere() * roughness);
      wall += tile.Turned(askew).At({centre, 0}).Painted(colorAt(centre, random));
    }
  }
  return wall;
}

Shape Terrain(Rect area, float cell, const std::function<float(Vec2)>& heightAt,
              const std::function<Color(Vec2)>& colorAt) {
  // Drops the fraction; the vertices then spread over the whole area, so 10 units in cells of 3
  // become 3 cells of 3.33. `cell` must not exceed either side, as the counts are divisors.
  const IVec2 cells = area.Size() / cell;
  Mesh ground = GridMesh(cells.x, cells.y, [&](int column, int row) {
    const Vec2 at = area.min + area.Size() * Vec2(column, row) / Vec2(cells);
    return Vertex{.position = {at.x, heightAt(at), at.y}, .normal = kUp, .color = colorAt(at)};
  });
  ground.RecomputeNormals();
  return Shape(std::move(ground));
}

float Mottle(Vec2 point) {
  return (std::sin(point.x * 1.7f + 2 * std::sin(point.y * 1.1f)) +
          std::sin(point.y * 2.1f + 2 * std::sin(point.x * 0.9f + 1))) /
         2;
}

Shape Blot(Vec2 radii, int seed) {
  RandomSource random(seed);
  Outline edge = OvalOutline(radii, 12);
  for (Vec2& point : edge) point *= random.Range(0.88f, 1.08f);
  return Fill(SmoothLoop(edge));
}

// Dents are made on a unit ball, which is then turned and stretched. The centre ends up at 0.45 of
// the half-height, so the lower part is sunk below the origin.
Shape Boulder(Vec3 radii, std::uint32_t foot, std::uint32_t top, int seed) {
  const auto dent = [seed](Vec3 p) {
    return p * (1 + 0.2f * Mottle(Vec2(p.x + p.y, p.z - p.y) * 2.f + Vec2(seed * 3.f)));
  };
  return Ball(1, 7)
      .Warped(dent)
      .Turned(20, seed * 50.f, 15)
      .Scaled(radii)
      .Faceted()
      .At(0, radii.y * 0.45f)
      .Graded(Matt(foot), Matt(top));
}

Shape Crate(float size, Paint boards) {
  constexpr std::uint32_t kFrame = 0xE8AC62;
  const Shape board = Tile({0.8f, 0.27f}, 0.02f).Painted(boards);
  const Shape rail = Box({0.74f, 0.14f, 0.14f}, 0.025f).Painted(0xF2BC72);
  // Depths are staggered so that no two faces share a plane: boards at -0.45, brace at -0.485,
  // rails at -0.5, post at -0.505. One post is enough, as the four turns supply the other corners.
  const Shape side{board.At(0, -0.27f, -0.45f).Repeated(3, {0, 0.27f, 0}),
                   rail.At(0, -0.43f, -0.43f).Repeated(2, {0, 0.86f, 0}),
                   Box({0.15f, 1.02f, 0.15f}, 0.03f).At(0.43f, 0, -0.43f).Painted(kFrame),
                   Tile({1.05f, 0.14f}, 0.03f).Turned(0, 0, 45).At(0, 0, -0.485f).Painted(kFrame)};
  const Shape lid = LaidFlat(board.At(0, -0.27f).Repeated(3, {0, 0.27f, 0})).At(0, 0.46f);
  // Lifted before scaling, so that the base stays on the floor at any size.
  return (side.Ringed(4) + lid).At(0, 0.5f).Scaled(size);
}

Shape Barrel(std::uint32_t staves, std::uint32_t hoops) {
  constexpr int kStaves = 14;
  constexpr float kHeight = 1.28f;
  const auto bulge = [](float y) { return 0.43f + 0.11f * std::sin(y * kPi / kHeight); };
  const Shape stave = Shape(GridMesh(3, 6, [&](int column, int row) {
    constexpr float kAcross[] = {-0.5f, -0.38f, 0.38f, 0.5f};
    const float y = kHeight * row / 6;
    const Vec2 out = OnCircle(kAcross[column] * 360 / kStaves);
    // Columns 0 and 3 are the stave's edges; sunk by 0.02 and darkened, they draw the grooves.
    const bool isEdge = column % 3 == 0;
    const float radius = bulge(y) - (isEdge ? 0.02f : 0);
    return Vertex{.position = {out.x * radius, y, out.y * radius},
                  .normal = Normalize(Vec3(out.x, (row - 3) * 0.08f, out.y)),
                  .color = isEdge ? Color(0.7f, 0.62f, 0.7f, 1) : kWhite};
  }));
  const Color dark = Rgb(staves) * Color(0.92f, 0.84f, 0.88f, 1);
  // Light and dark staves alternate, so kStaves must be even: 14 staves make 7 pairs.
  const Shape pair = stave.Tinted(Rgb(staves)) + stave.Turned(0, 360.f / kStaves, 0).Tinted(dark);
  return {pair.Ringed(kStaves / 2),
          Cylinder(0.535f, 0.1f, 0.025f, 20).At(0, 0.22f).Repeated(2, {0, 0.74f, 0}).Painted(hoops),
          Torus(0.41f, 0.035f, 20, 6).At(0, kHeight).Painted(staves),
          Cylinder(0.41f, 0.04f, 0, 20).At(0, kHeight - 0.06f).Painted(dark * dark)};
}

Shape PaintCan(Paint label) {
  return {Cylinder(0.19f, 0.42f, 0, 14).Painted(kSteel),
          Cylinder(0.2f, 0.25f, 0, 14).At(0, 0.06f).Painted(label),
          Cylinder(0.21f, 0.055f, 0.015f, 14).At(0, 0.4f).Painted(label),
          Disc(0.075f).At(0, 0.185f, -0.203f).Painted(Paint(Rgb(kCream), 0, 0.4f))};
}

Shape Halo(float radius, Color color) {
  constexpr int kSides = 20;
  constexpr int kRings = 4;
  return Shape(GridMesh(kSides, kRings, [&](int side, int ring) {
    // Ring 0 is the centre and ring 4 the rim, where alpha reaches 0. Halfway out, a quarter of it
    // is left.
    const float fade = 1 - static_cast<float>(ring) / kRings;
    return Vertex{.position = {OnCircle(side * 360.f / kSides) * radius * (1 - fade), 0},
                  .normal = -kForward,
                  .color = WithAlpha(color, color.a * fade * fade)};
  }));
}

Shape Beam(float topWidth, float bottomWidth, float length, Color color) {
  return Shape(GridMesh(12, 4, [&](int column, int row) {
    const float across = column / 6.f - 1;
    const float down = row / 4.f;
    // Full strength holds across the middle 60% of the width, then falls to 0 at both sides.
    const float strength = (1 - down) * glm::smoothstep(0.f, 0.4f, 1 - std::abs(across));
    return Vertex{.position = {across * Lerp(topWidth, bottomWidth, down) / 2, -down * length, 0},
                  .normal = -kForward,
                  .color = WithAlpha(color, color.a * strength)};
  }));
}

}  // namespace smithereens
