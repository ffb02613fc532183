#pragma once

#include <vector>

#include "engine/base/math.h"

// The points that solids are revolved from, swept along and extruded from.
namespace smithereens {

using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

// Wherever a number of sides is asked for, this picks the fewest that look round at the distance
// of play. So model at the final size: a unit ball scaled down keeps a large ball's triangles.
inline constexpr int kAutoSides = 0;
int SidesFor(float radius, int sides = kAutoSides);

// The unit vector at an angle from +X towards +Y.
Vec2 OnCircle(float degrees);

// Both ends included.
Outline Arc(Vec2 radii, float fromDegrees, float toDegrees, int steps);

// From one point to another, bowed upwards in the middle by `rise` (downwards if negative).
Outline Bow(Vec2 from, Vec2 to, float rise, int steps = 6);

// Closed outlines about the origin. A star has a point at the top.
Outline OvalOutline(Vec2 radii, int sides = kAutoSides);
Outline StarOutline(int points, float outerRadius, float innerRadius);
Outline RectangleOutline(Vec2 size, float cornerRadius = 0);
Outline HeartOutline(float width);

// A smooth curve through the points, in `steps` pieces from each to the next.
Outline Smooth(const Outline& points, int steps = 3);
Outline SmoothLoop(const Outline& points, int steps = 3);
Path SmoothPath(const Path& points, int steps = 3);

// The outline in the plane z = 0.
Path ToPath(const Outline& outline);

}  // namespace smithereens
