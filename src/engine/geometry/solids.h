#pragma once

#include "engine/geometry/curves.h"
#include "engine/geometry/shape.h"

// Closed, white solids. Round ones have +Y as their axis.
namespace smithereens {

// Centred on the origin.
Shape Ball(float radius, int sides = kAutoSides);
Shape Ellipsoid(Vec3 radii, int sides = kAutoSides);
Shape Torus(float radius, float tubeRadius, int sides = kAutoSides, int tubeSides = kAutoSides);

// Centred on the origin: 12 triangles when sharp, 44 with softly lit edges of the given radius.
Shape Box(Vec3 size, float edgeRadius = 0);

// Centred, with truly round edges and faces divided about every `cell`: for large radii, for
// warping, and for colours that vary across a face.
Shape RoundedBox(Vec3 size, float edgeRadius, float cell = 1000);

// Standing on the origin.
Shape Cylinder(float radius, float height, float edgeRadius = 0, int sides = kAutoSides);
Shape Cone(float radius, float height, float topRadius = 0, int sides = kAutoSides);
Shape Dome(float radius, int sides = kAutoSides);

// Revolves (radius, height) points, listed from the bottom round the outside to the top. Start and
// end at radius 0 to close it. Gentle bends are lit smooth; those over 50 degrees stay sharp.
Shape Lathe(const Outline& profile, int sides = kAutoSides);

// Between two points: a capsule's ends are balls about them, a rod's are flat.
Shape Capsule(Vec3 from, Vec3 to, float radius);
Shape Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = kAutoSides);
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = kAutoSides);

// A hose through the points, with round ends.
Shape Tube(const Path& path, float radius);
Shape Tube(const Path& path, float fromRadius, float toRadius, int sides = kAutoSides);

// A plate of the outline's shape in XY, `depth` thick about z = 0, its rim softened by `bevel`.
Shape Extrude(const Outline& outline, float depth, float bevel = 0);

}  // namespace smithereens
