#pragma once

#include "engine/render/environment.h"
#include "engine/render/passes/actor_pass.h"
#include "engine/render/passes/scenery_pass.h"

namespace smithereens {

// A speck of a scene with a surface of every kind. A driver finishes a shader only when it is first
// drawn with, once for each state; drawing this while loading keeps those stalls out of play.
class Rehearsal {
 public:
  // The scenery is drawn live in the first, and from its kept picture in the second.
  static constexpr int kFrames = 2;

  Rehearsal();

  void Draw(SceneryPass& scenery, ActorPass& actors, const RenderTarget& target) const;

 private:
  void DrawActor(ActorPass& actors, const View& view, const Material& material) const;

  SharedMesh _speck;
  Environment _environment;
};

}  // namespace smithereens
