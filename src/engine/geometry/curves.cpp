/*
 * Makes lists of points for outlines and paths from angles, sizes and control points. The round
 * shapes rest on OnCircle, mostly through Arc, and SidesFor turns a radius into a number of steps
 * where the caller gives none. For positive sizes the closed outlines run anticlockwise, and they
 * do not repeat their first point at the end. Smooth, SmoothLoop and SmoothPath share one
 * Catmull-Rom spline, which passes through the points it is given.
 */
#include "engine/geometry/curves.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace smithereens {
namespace {

template <class Point>
std::vector<Point> Spline(const std::vector<Point>& points, int steps, bool closed) {
  const int count = static_cast<int>(points.size());
  if (count < 3) return points;
  // Each piece also needs the point before it and the one after. A loop wraps round; an open line
  // mirrors a neighbour through its end, so points at x = 0 and 1 get one at -1.
  const auto at = [&](int i) {
    if (closed) return points[(i + count) % count];
    if (i < 0) return points[0] * 2.f - points[1];
    return i < count ? points[i] : points[count - 1] * 2.f - points[count - 2];
  };
  std::vector<Point> curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    for (int step = 0; step < steps; ++step) {
      const float share = static_cast<float>(step) / steps;
      curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), share));
    }
  }
  // Each piece leaves out its own end, so an open curve adds the last point: 5 points in 3 steps
  // give 4 * 3 + 1 = 13.
  if (!closed) curve.push_back(points.back());
  return curve;
}

}  // namespace

int SidesFor(float radius, int sides) {
  if (sides != kAutoSides) return sides;
  // Keeps a chord within about 0.004 of its arc: half a pixel on a small screen.
  return 2 * std::clamp(static_cast<int>(std::lround(17.5f * std::sqrt(radius))), 3, 24);
}

Vec2 OnCircle(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Outline Arc(Vec2 radii, float fromDegrees, float toDegrees, int steps) {
  Outline arc;
  for (int i = 0; i <= steps; ++i) {
    arc.push_back(radii * OnCircle(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps)));
  }
  return arc;
}

Outline Bow(Vec2 from, Vec2 to, float rise, int steps) {
  Outline bow;
  for (int i = 0; i <= steps; ++i) {
    const float share = static_cast<float>(i) / steps;
    bow.push_back(Lerp(from, to, share) + Vec2(0, rise * 4 * share * (1 - share)));
  }
  return bow;
}

Outline OvalOutline(Vec2 radii, int sides) {
  // A flat edge against another colour shows its corners sooner than a shaded solid does.
  Outline oval = Arc(radii, 0, 360, SidesFor(2 * std::max(radii.x, radii.y), sides));
  // Arc also gives the point at 360 degrees, which repeats the first.
  oval.pop_back();
  return oval;
}

Outline StarOutline(int points, float outerRadius, float innerRadius) {
  Outline star;
  for (int i = 0; i < 2 * points; ++i) {
    star.push_back(OnCircle(90 + 180.f * i / points) * (i % 2 ? innerRadius : outerRadius));
  }
  return star;
}

Outline RectangleOutline(Vec2 size, float cornerRadius) {
  // Stays below half of each side, so that a flat piece is left between neighbouring arcs.
  const float radius = std::min({cornerRadius, size.x * 0.49f, size.y * 0.49f});
  const int steps = SidesFor(2 * radius) / 4;
  Outline rectangle;
  for (float angle : {0.f, 90.f, 180.f, 270.f}) {
    const Vec2 centre = glm::sign(OnCircle(angle + 45)) * (size / 2.f - radius);
    if (radius <= 0) {
      rectangle.push_back(centre);
      continue;
    }
    for (Vec2 point : Arc(Vec2(radius), angle, angle + 90, steps)) {
      rectangle.push_back(centre + point);
    }
  }
  return rectangle;
}

Outline HeartOutline(float width) {
  const Outline half =
      Smooth({{0, -0.46f}, {0.4f, -0.06f}, {0.48f, 0.27f}, {0.24f, 0.45f}, {0, 0.25f}});
  Outline heart;
  for (Vec2 point : half) heart.push_back(point * width);
  // Mirrors the half from the top down without its two end points, which lie on the axis: 13
  // points become 24.
  for (std::size_t i = half.size() - 2; i > 0; --i) heart.push_back(half[i] * Vec2(-width, width));
  return heart;
}

Outline Smooth(const Outline& points, int steps) { return Spline(points, steps, false); }
Outline SmoothLoop(const Outline& points, int steps) { return Spline(points, steps, true); }
Path SmoothPath(const Path& points, int steps) { return Spline(points, steps, false); }

Path ToPath(const Outline& outline) {
  Path path;
  for (Vec2 point : outline) path.emplace_back(point, 0);
  return path;
}

}  // namespace smithereens
