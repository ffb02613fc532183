#pragma once

#include "engine/geometry/mesh.h"

namespace smithereens {

class SceneObject;

// What particles look like. Each is about 1 in radius, and white unless it is a thing with colours
// of its own; flat ones face -Z.
enum class ParticleMesh {
  Drop,     // Flies along +Y, round end first.
  Splat,    // A few flat blots.
  Splash,   // Flat, with arms that end in beads.
  Puddle,   // Flat, with a darker rim.
  Puff,     // A ball of cloud.
  Glow,     // Flat, fading to nothing at its rim.
  Ring,     // Flat, fading towards its middle.
  Bang,     // A flat comic-book blast in orange and cream.
  Star,     // Flat, five points.
  Twinkle,  // Flat, four thin points.
  Streak,   // A flat sliver along Y.
  Zigzag,   // A flat lightning bolt from the origin along +Y, blue with a white core.
  Chip,     // A small, angular lump.
  Paper,    // A curled slip of confetti.
  Streamer,
  Coin,
  Nut,
  Cog,
  Spring,
};

// From the cache of the object's world.
SharedMesh MeshOf(const SceneObject& object, ParticleMesh mesh);

}  // namespace smithereens
