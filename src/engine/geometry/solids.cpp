/*
 * Builds closed solids as vertex grids, apart from Box, which lays out its corners directly. Most
 * round solids start as a list of rims, half a cross-section running from the bottom round the
 * outside to the top, which Revolve sweeps round +Y. Tube, RoundedBox and Extrude fill grids of
 * their own. A sharp edge comes from vertices that share a point but differ in normal.
 */
#include "engine/geometry/solids.h"

#include <algorithm>

#include "engine/geometry/drawing.h"

namespace smithereens {
namespace {

constexpr float kCreaseCosine = 0.64f;  // 50 degrees.

// A point of a cross-section with the direction that its surface faces.
struct Rim {
  Vec2 point;
  Vec2 normal;
};

// Turns the edge a quarter clockwise, so it faces outward only for profiles that rise on the
// outside and for anticlockwise outlines: (1, 0) to (1, 2) gives (1, 0).
Vec2 Outward(Vec2 from, Vec2 to) { return Normalize(Vec2(to.y - from.y, from.x - to.x)); }

// A smooth corner is one rim; a sharp one is two at the same point, one for each side.
void AddCorner(std::vector<Rim>& rims, Vec2 point, Vec2 normalBefore, Vec2 normalAfter) {
  if (glm::dot(normalBefore, normalAfter) > kCreaseCosine) {
    rims.push_back({point, Normalize(normalBefore + normalAfter)});
  } else {
    rims.insert(rims.end(), {{point, normalBefore}, {point, normalAfter}});
  }
}

Shape Revolve(const std::vector<Rim>& rims, int sides) {
  Outline circle = Arc(Vec2(1), 0, 360, sides);
  // The last point repeats the first exactly; rounding in the arc could otherwise leave a hairline
  // gap at the seam.
  circle.back() = circle.front();
  return Shape(GridMesh(sides, static_cast<int>(rims.size()) - 1, [&](int column, int row) {
    const auto around = [&](Vec2 v) {
      return Vec3(circle[column].x * v.x, v.y, circle[column].y * v.x);
    };
    return Vertex{around(rims[row].point), around(rims[row].normal)};
  }));
}

void AddArc(std::vector<Rim>& rims, Vec2 centre, float radius, float from, float to, int steps) {
  for (Vec2 normal : Arc(Vec2(1), from, to, std::max(steps, 1))) {
    if (std::abs(normal.x) < 1e-5f) normal.x = 0;
    rims.push_back({centre + normal * radius, normal});
  }
}

int QuarterSteps(int sides) { return std::max(2, (sides + 1) / 4); }

// Where a rounded box has vertices along one axis: (coordinate on its core, outward lean).
Outline BoxStations(float halfCore, float cell, int edgeSteps) {
  const int cells = 1 + static_cast<int>(2 * halfCore / cell);
  // Each face takes the nearer 45 degrees of its edges. The tangent spaces the normals at equal
  // angles: with 2 steps the leans are 0.41 and 1.
  const auto lean = [&](int step) { return std::tan(kPi / 4 * step / edgeSteps); };
  Outline stations;
  for (int i = edgeSteps; i > 0; --i) stations.emplace_back(-halfCore, -lean(i));
  for (int i = 0; i <= cells; ++i) stations.emplace_back(halfCore * (2.f * i / cells - 1), 0);
  for (int i = 1; i <= edgeSteps; ++i) stations.emplace_back(halfCore, lean(i));
  return stations;
}

// One primitive out of several sheets.
Shape Join(const Shape& sheets) { return Shape(sheets.Geometry()); }

}  // namespace

Shape Ball(float radius, int sides) {
  sides = SidesFor(radius, sides);
  std::vector<Rim> rims;
  AddArc(rims, {}, radius, -90, 90, std::max(3, (sides + 1) / 2));
  return Revolve(rims, sides);
}

Shape Ellipsoid(Vec3 radii, int sides) {
  return Ball(1, SidesFor(std::max({radii.x, radii.y, radii.z}), sides)).Scaled(radii);
}

Shape Torus(float radius, float tubeRadius, int sides, int tubeSides) {
  std::vector<Rim> rims;
  AddArc(rims, {radius, 0}, tubeRadius, -180, 180, SidesFor(tubeRadius, tubeSides));
  return Revolve(rims, SidesFor(radius + tubeRadius, sides));
}

Shape Box(Vec3 size, float edgeRadius) {
  const float radius = std::min({edgeRadius, size.x / 2, size.y / 2, size.z / 2});
  // Each corner has three vertices, one on each face. A sharp box's edge strips have no area.
  Mesh mesh;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    for (Vec3 axis : {kRight, kUp, kForward}) {
      // Vertex 3 * corner + axis lies at the full half-size along its own axis and one radius
      // short of it along the other two.
      mesh.vertices.push_back({signs * (size / 2.f - radius + axis * radius), signs * axis});
    }
  }
  const auto addQuad = [&](int a, int b, int c, int d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
  };
  // Edges are added only from their low end and faces only from their lowest corner, so none
  // appears twice: 8 corner triangles, 12 edge quads and 6 face quads.
  for (int corner = 0; corner < 8; ++corner) {
    const auto at = [&](int flipped, int axis) { return 3 * (corner | flipped) + axis; };
    AddTriangle(mesh, at(0, 0), at(0, 1), at(0, 2));
    for (int a = 0; a < 3; ++a) {
      const int b = (a + 1) % 3, c = (a + 2) % 3;
      const int bitA = 1 << a, bitB = 1 << b, bitC = 1 << c;
      if (!(corner & bitA)) addQuad(at(0, b), at(0, c), at(bitA, c), at(bitA, b));
      if (!(corner & (bitB | bitC)))
        addQuad(at(0, a), at(bitB, a), at(bitB | bitC, a), at(bitC, a));
    }
  }
  return Shape(std::move(mesh));
}

Shape RoundedBox(Vec3 size, float edgeRadius, float cell) {
  const float radius = std::min({edgeRadius, size.x / 2, size.y / 2, size.z / 2});
  const Vec3 core = size / 2.f - radius;
  // A face covers an eighth of a circle at each edge, rounded to the nearest step: 16 sides give
  // 2, 21 give 3.
  const int edgeSteps = std::max(1, (SidesFor(radius) + 3) / 8);
  Shape faces;
  for (int face = 0; face < 6; ++face) {
    const int a = face % 3, b = (a + 1) % 3, c = (a + 2) % 3;
    const float sign = face < 3 ? -1 : 1;
    const Outline columns = BoxStations(core[b], cell, edgeSteps);
    const Outline rows = BoxStations(core[c], cell, edgeSteps);
    faces +=
        Shape(GridMesh(std::ssize(columns) - 1, std::ssize(rows) - 1, [&](int column, int row) {
          Vec3 inner, lean;
          inner[a] = sign * core[a], inner[b] = columns[column].x, inner[c] = rows[row].x;
          lean[a] = sign, lean[b] = columns[column].y, lean[c] = rows[row].y;
          // At the outermost station two leans are both 1 in size, so the neighbouring face
          // computes this same normal there and the two meet.
          const Vec3 normal = glm::normalize(lean);
          return Vertex{inner + normal * radius, normal};
        }));
  }
  // The faces are open sheets. ShardCutter closes the pieces of one primitive at a time, so they
  // have to be a single primitive for a cut to be filled.
  return Join(faces);
}

Shape Cylinder(float radius, float height, float edgeRadius, int sides) {
  const float edge = std::min({edgeRadius, radius, height / 2});
  // A tiny edge gets a single strip. With no edge at all, both ends of the arc fall on one point
  // with different normals, which makes a sharp rim.
  const int steps = edge < 0.04f ? 1 : SidesFor(edge) / 4;
  std::vector<Rim> rims{{{0, 0}, {0, -1}}};
  AddArc(rims, {radius - edge, edge}, edge, -90, 0, steps);
  AddArc(rims, {radius - edge, height - edge}, edge, 0, 90, steps);
  rims.push_back({{0, height}, {0, 1}});
  return Revolve(rims, SidesFor(radius, sides));
}

Shape Cone(float radius, float height, float topRadius, int sides) {
  const Vec2 foot(radius, 0), top(topRadius, height), slope = Outward(foot, top);
  const Vec2 up(0, 1);
  return Revolve(
      {{{}, -up}, {foot, -up}, {foot, slope}, {top, slope}, {top, up}, {up * height, up}},
      SidesFor(std::max(radius, topRadius), sides));
}

Shape Dome(float radius, int sides) {
  sides = SidesFor(radius, sides);
  std::vector<Rim> rims{{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
  AddArc(rims, {}, radius, 0, 90, QuarterSteps(sides));
  return Revolve(rims, sides);
}

Shape Lathe(const Outline& profile, int sides) {
  if (profile.size() < 2) return {};
  std::vector<Rim> rims;
  float widest = 0;
  for (std::size_t i = 0; i < profile.size(); ++i) {
    // The first and last points have one edge, which serves as both before and after: with 4
    // points, point 0 uses edge 0 twice and point 3 uses edge 2 twice.
    const std::size_t edgeBefore = std::max<std::size_t>(i, 1) - 1;
    const std::size_t edgeAfter = std::min(i, profile.size() - 2);
    AddCorner(rims, profile[i], Outward(profile[edgeBefore], profile[edgeBefore + 1]),
              Outward(profile[edgeAfter], profile[edgeAfter + 1]));
    widest = std::max(widest, profile[i].x);
  }
  // A blunt end on the axis is a smooth pole; a pointed one keeps its slope.
  for (Rim* end : {&rims.front(), &rims.back()}) {
    if (end->point.x < 1e-5f && std::abs(end->normal.y) > 0.8f) {
      end->normal = {0, glm::sign(end->normal.y)};
    }
  }
  return Revolve(rims, SidesFor(widest, sides));
}

Shape Capsule(Vec3 from, Vec3 to, float radius) { return Capsule(from, to, radius, radius); }

Shape Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  return Tube({from, to}, fromRadius, toRadius, sides);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
  return Cylinder(radius, glm::distance(from, to), 0, sides).Pointed(to - from).At(from);
}

Shape Tube(const Path& path, float radius) { return Tube(path, radius, radius); }

Shape Tube(const Path& path, float fromRadius, float toRadius, int sides) {
  if (path.size() < 2) return {};
  sides = SidesFor(std::max(fromRadius, toRadius), sides);
  const int capSteps = QuarterSteps(sides), last = static_cast<int>(path.size()) - 1;
  Outline circle = Arc(Vec2(1), 0, 360, sides);
  circle.back() = circle.front();

  // Each ring's frame is the last one's turned as little as can be, so that the tube never twists.
  Path alongs, acrosses;
  for (int i = 0; i <= last; ++i) {
    // Between the ends this is the mean direction of both segments; at an end only one segment
    // counts. A path that doubles straight back cancels out and falls back to up.
    const Vec3 step = Normalize(path[std::min(i + 1, last)] - path[i]) +
                      Normalize(path[i] - path[std::max(i - 1, 0)]);
    const Vec3 along = alongs.emplace_back(step == Vec3() ? kUp : Normalize(step));
    acrosses.push_back(i == 0 ? AnyPerpendicular(along)
                              : FromToRotation(alongs[i - 1], along) * acrosses[i - 1]);
  }
  return Shape(GridMesh(sides, last + 2 * capSteps, [&](int column, int row) {
    // Cap rows stay at the end point and count away from it. With 2 points and 4 cap steps, row 0
    // has `intoCap` -4, rows 4 and 5 have 0, and row 9 has 4.
    const int i = std::clamp(row - capSteps, 0, last);
    const int intoCap = row - capSteps - i;
    Vec2 tilt = OnCircle(90.f * intoCap / capSteps);
    if (std::abs(intoCap) == capSteps) tilt.x = 0;
    const Vec3 radial =
        acrosses[i] * circle[column].x + glm::cross(alongs[i], acrosses[i]) * circle[column].y;
    const Vec3 normal = radial * tilt.x + alongs[i] * tilt.y;
    // Blends by index, not by length: the middle one of three points gets the mean radius wherever
    // it lies. `last` is at least 1 here.
    const float radius = Lerp(fromRadius, toRadius, static_cast<float>(i) / last);
    return Vertex{path[i] + normal * radius, normal};
  }));
}

Shape Extrude(const Outline& outline, float depth, float bevel) {
  if (outline.size() < 3) return {};
  const Outline points = Anticlockwise(outline);
  const float edge = std::min(bevel, depth / 2);
  std::vector<Rim> rims;
  Outline face, insets;  // `insets` has the face's point for each rim.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 before = Outward(points[(i + points.size() - 1) % points.size()], points[i]);
    const Vec2 after = Outward(points[i], points[(i + 1) % points.size()]);
    // Moves both edges inward by the same distance: at a right angle, a bevel of 0.1 puts the
    // face's corner 0.1 from each side. The floor of 0.15 keeps needle-sharp corners from shooting
    // far inward.
    const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.15f);
    AddCorner(rims, points[i], before, after);
    insets.resize(rims.size(), face.emplace_back(points[i] - mitre * edge));
  }
  const Shape wall(GridMesh(std::ssize(rims), 3, [&](int column, int row) {
    // The column after the last wraps to the first and closes the wall. Rows 0 and 3 carry the
    // faces' normals, so the light bends across the bevel. Depth 1 with bevel 0.1 puts the rows at
    // z -0.5, -0.4, 0.4 and 0.5.
    const std::size_t i = column % rims.size();
    const float side = row < 2 ? -1 : 1;
    if (row == 0 || row == 3) return Vertex{{insets[i], side * depth / 2}, kForward * side};
    return Vertex{{rims[i].point, side * (depth / 2 - edge)}, {rims[i].normal, 0}};
  }));
  const Shape front = Fill(face).At(0, 0, -depth / 2);
  return Join({wall, front, front.Scaled(1, 1, -1)});
}

}  // namespace smithereens
