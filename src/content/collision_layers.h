#pragma once

namespace smithereens {

class Physics;

// Says which layers meet; any other two ignore each other.
//
//   Default                   solid scenery and whatever bounces: solid to itself and to
//   PuppetBody,
//                             senses BodySegment and PuppetModel (the road's triggers)
//   PuppetBody                the rag-doll: solid to itself
//   PuppetBodyOnly            solid to PuppetBody alone: invisible walls, the shoving side of a
//                             weapon, triggers that catch limbs
//   BodySegmentDestroy        senses BodySegment and Default: blades, fists and straight shots
//   LooseAmmunition           solid to Default and PuppetBody, senses BodySegment: what is thrown
//   AttachedBodyFragmentOnly  senses AttachedBodyFragment: triggers that shred
//   Crowd                     senses itself alone
//
// Segments pass hits on to the rag-doll, so one contact with BodySegment can both damage and push.
// Walls should be a unit thick or more, and ammunition that sticks must move to IgnoreAll.
// The layers of the cameras touch nothing, so a held weapon keeps its colliders on objects of their
// own.
void ConfigureCollisionLayers(Physics& physics);

}  // namespace smithereens
