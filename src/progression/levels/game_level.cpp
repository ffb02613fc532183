/*
 * Moves a puppet's root object to the level's start point, shifted by an offset, and turns it to
 * the configured angles.
 */
#include "progression/levels/game_level.h"

#include "puppet/lifecycle/puppet_root.h"

namespace smithereens {

void PuppetSpawnPoint::PlacePuppet(PuppetRoot& root, Vec3 offset) const {
  root.Object().SetPosition(Position() + offset);
  root.Object().SetRotation(FromEuler(startRotation));
}

}  // namespace smithereens
