/*
 * Checks generated meshes by measuring them instead of comparing stored vertices. One walker turns
 * each index triple into an area vector, and sums of these give volume, surface area and openness.
 * Solids are held against volumes from formulas, decals against their distance from the surface
 * beneath, and cut pieces against the area or triangle count that went in.
 */
#include <gtest/gtest.h>

#include "engine/geometry/modelling.h"
#include "engine/geometry/shard_cutter.h"

namespace smithereens {
namespace {

// The area vector is half the cross product of two edges: its length is the triangle's area, its
// direction the side the winding faces. The index count must be a multiple of three, or the last
// round reads past the end.
template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    visit(a, glm::cross(b.position - a.position, c.position - a.position) / 2.f);
  }
}

// Measured from a far point, so that a hole or a reversed triangle spoils the result.
float Volume(const Mesh& mesh) {
  float volume = 0;
  ForEachTriangle(mesh, [&](const Vertex& corner, Vec3 area) {
    // Signed volume of the tetrahedron between triangle and point; any corner serves, since all
    // three lie in one plane. A triangle of area 0.5 at x = 6 facing +X adds (6 - 5) * 0.5 / 3,
    // about 0.17.
    volume += glm::dot(corner.position - Vec3(5, 7, 3), area) / 3;
  });
  return volume;
}

float Area(const Mesh& mesh) {
  float total = 0;
  ForEachTriangle(mesh, [&](const Vertex&, Vec3 area) { total += glm::length(area); });
  return total;
}

TEST(Solids, AreClosedFaceOutwardsAndHaveTheirVolume) {
  const float ball = 4 * kPi / 3;
  const Outline corner{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const struct {
    const char* name;
    Shape shape;
    // From formulas: the ellipsoid's radii multiply to 1, so it equals the unit ball; the torus is
    // 2 * pi² * 2 * 0.25; the plate is an L of area 4 - 1, one deep.
    float volume;
  } cases[] = {
      {"ellipsoid", Ellipsoid({1, 2, 0.5f}), ball},
      {"dome", Dome(1), ball / 2},
      {"torus", Torus(2, 0.5f), kPi * kPi},
      {"box", Box({1, 2, 3}), 6},
      {"soft box", Box({1, 2, 3}, 0.05f), 6},
      {"rounded box", RoundedBox(Vec3(2), 1), ball},
      {"cylinder", Cylinder(1, 2, 0.05f), 2 * kPi},
      {"cone", Cone(1, 3), kPi},
      {"lathe", Lathe({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), kPi},
      {"capsule", Capsule({1, 0, 0}, {1, 0, 2}, 1), ball + 2 * kPi},
      {"bent tube", Tube(ToPath(Arc(Vec2(4), 0, 180, 24)), 1), ball + 4 * kPi * kPi},
      {"concave plate", Extrude(corner, 1, 0.02f), 3},
      {"mirrored pair", Cone(1, 3).Turned(10, 20, 30).At(2, 0).Paired(), 2 * kPi},
      {"sheared", Ball(1).Warped([](Vec3 p) { return p + kRight * p.y; }), ball},
  };
  for (const auto& [name, shape, volume] : cases) {
    SCOPED_TRACE(name);
    // Flat facets and softened edges shave a little off the ideal volume, hence the 3 percent.
    EXPECT_NEAR(Volume(shape.Geometry()), volume, volume * 0.03f);
    ForEachTriangle(shape.Geometry(), [](const Vertex& first, Vec3 area) {
      ASSERT_NEAR(glm::length(first.normal), 1, 1e-3f);
      // This also fails for a triangle without area, whose dot product is zero.
      ASSERT_GT(glm::dot(first.normal, area), 0);
    });
  }
}

TEST(Relief, KeepsEveryPartOfADecalJustAboveACurvedSurface) {
  const Mesh decal = Relief(Ball(0.6f)).Lay(Fill(StarOutline(5, 0.45f, 0.2f))).Geometry();
  for (std::size_t i = 0; i < decal.indices.size(); i += 3) {
    Vec3 centre;
    for (int k = 0; k < 3; ++k) centre += decal.vertices[decal.indices[i + k]].position / 3.f;
    EXPECT_LT(centre.z, 0);
    // Centres are measured because the middle of a flat triangle sinks below its corners, so too
    // coarse a division would dip under the ball's 0.6.
    EXPECT_NEAR(glm::length(centre), 0.605f, 0.005f);
  }
}

TEST(Relief, StopsDividingWhereTheSurfaceBreaksOff) {
  // The small ball juts out to z = -0.8, and its side runs almost along Z where it meets the large
  // one.
  const Relief snout(Ball(0.6f, 10) + Ball(0.3f, 10).At(0, 0, -0.5f));
  EXPECT_LT(snout.Lay(Quad(Vec2(0.6f))).TriangleCount(), 5000u);
}

TEST(ShardCutter, SharesOutTheWholeSurfaceAndClosesEveryShard) {
  const Shape body = Capsule({0, 0, 0}, {0, 1, 0}, 0.5f);
  RandomSource random(1);
  const std::vector<Vec3> seeds = ShardCutter::ScatterSeeds(body, 30, random);

  ShardCutter surfaces(seeds);
  surfaces.CutDecal(body);
  float area = 0;
  for (const Mesh& shard : std::move(surfaces).TakeShards()) area += Area(shard);
  // Equal sums mean that no piece was lost or handed to two shards.
  EXPECT_NEAR(area, Area(body.Geometry()), 1e-3f);

  ShardCutter solids(seeds);
  solids.CutSolid(body, {.thickness = 0.05f});
  for (const Mesh& shard : std::move(solids).TakeShards()) {
    Vec3 opening;
    ForEachTriangle(shard, [&](const Vertex&, Vec3 triangle) { opening += triangle; });
    // The area vectors of a closed surface cancel out, while a hole leaves a remainder.
    EXPECT_LT(glm::length(opening), Area(shard) * 0.01f);
    EXPECT_GT(Area(shard), area / 30 / 2);
  }
}

TEST(ShardCutter, NeverCutsAnOrnament) {
  const Shape button = Ball(0.2f);
  ShardCutter cutter({{-1, 0, 0}, {1, 0, 0}});
  // Each of the paired buttons reaches across x = 0, midway between the seeds, yet must go whole
  // to its own side.
  cutter.Distribute(button.At(0.1f, 0).Paired() + button.At(2, 0));
  const std::vector<Mesh> shards = std::move(cutter).TakeShards();
  EXPECT_EQ(shards[0].indices.size() / 3, button.TriangleCount());
  EXPECT_EQ(shards[1].indices.size() / 3, 2 * button.TriangleCount());
}

}  // namespace
}  // namespace smithereens
