/*
 * Fills the physics engine's table of layer pairings: everything is switched off first, then the
 * pairs that matter are opened one by one as solid or sensing.
 */
#include "content/collision_layers.h"

#include "core/helpers/layers.h"
#include "engine/physics/physics.h"

namespace smithereens {

void ConfigureCollisionLayers(Physics& physics) {
  using namespace LayerUtility;
  // Must come first, since it resets every pair and would wipe out those set below. A new layer
  // therefore touches nothing until it gets a line here.
  physics.SetAllPairings(Pairing::Ignore);
  physics.SetPairing(Default(), Default(), Pairing::Solid);
  physics.SetPairing(Default(), PuppetBody(), Pairing::Solid);
  physics.SetPairing(Default(), BodySegment(), Pairing::Sense);
  physics.SetPairing(Default(), PuppetModel(), Pairing::Sense);
  physics.SetPairing(PuppetBody(), PuppetBody(), Pairing::Solid);
  physics.SetPairing(PuppetBodyOnly(), PuppetBody(), Pairing::Solid);
  physics.SetPairing(BodySegmentDestroy(), BodySegment(), Pairing::Sense);
  physics.SetPairing(BodySegmentDestroy(), Default(), Pairing::Sense);
  physics.SetPairing(LooseAmmunition(), Default(), Pairing::Solid);
  physics.SetPairing(LooseAmmunition(), PuppetBody(), Pairing::Solid);
  physics.SetPairing(LooseAmmunition(), BodySegment(), Pairing::Sense);
  physics.SetPairing(AttachedBodyFragmentOnly(), AttachedBodyFragment(), Pairing::Sense);
  physics.SetPairing(Crowd(), Crowd(), Pairing::Sense);
}

}  // namespace smithereens
