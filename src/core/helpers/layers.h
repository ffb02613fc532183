#pragma once

#include "engine/scene/layer_mask.h"

namespace smithereens {

// The game's layers. Templates and the character setup tools store these numbers.
namespace LayerUtility {

constexpr int Default() { return 0; }
constexpr int UI() { return 5; }      // Drawn by the UI camera alone.
constexpr int Weapon() { return 6; }  // Drawn by the weapon camera alone, over the scenery.
constexpr int PuppetModel() { return 8; }
constexpr int BodySegment() { return 9; }          // The colliders that weapons hit.
constexpr int PuppetBody() { return 10; }          // The rag-doll's bodies, for taps and grabs.
constexpr int BodyFragment() { return 11; }        // A fragment that has broken off.
constexpr int BodySegmentDestroy() { return 12; }  // Touches segments alone.
constexpr int PuppetBodyOnly() { return 13; }      // Touches the rag-doll's bodies alone.
constexpr int AttachedBodyFragmentOnly() { return 14; }
constexpr int IgnoreAll() { return 15; }        // Spent ammunition.
constexpr int Crowd() { return 16; }            // The background walkers and their goals.
constexpr int LooseAmmunition() { return 17; }  // Bounces about, but is never aimed at.
constexpr int AttachedBodyFragment() { return 18; }

}  // namespace LayerUtility

namespace LayerMaskUtility {

constexpr LayerMask PuppetBody() { return LayerMask::Of(LayerUtility::PuppetBody()); }
constexpr LayerMask BodySegment() { return LayerMask::Of(LayerUtility::BodySegment()); }

}  // namespace LayerMaskUtility

}  // namespace smithereens
