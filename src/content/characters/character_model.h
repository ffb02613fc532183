#pragma once

#include "content/characters/proportions.h"
#include "engine/scene/scene_object.h"

namespace smithereens {

enum class CharacterId;

// The objects of a model that a puppet's components have to be told of.
struct CharacterModel {
  Proportions proportions;
  std::array<SceneObject*, kBodyPartCount> bones;     // Indexed by BodyPart.
  std::array<SceneObject*, kBodyPartCount> segments;  // Each at its RigPart's `center`.
  SceneObject* face;
  SceneObject* photo;
  float photoHeight;  // The scale at which the photo covers the face.
  SceneObject* throwingHand;
  float top;     // The height of its highest point, hat and ears included.
  Color bruise;  // Multiplies a shard that has been hit once.
};

// Builds a character as a modelling program would hand it over: meshes and names in the rest pose
// of its RigLayout, with no colliders and no game components. Geometry is generated once a run.
//
//   root
//     Hips                   the bones, nested and named as in the layout
//       Hips_Segment         one under each bone, with a BlobShadow; the head's is Head_Segment
//         Pieces
//           Shard 0 ...      a MeshRenderer each, positioned at its own centre
//         SK Hips            the skeleton beneath
//         Trim               what never breaks off, if the part has any
//       Chest ...
//
// Head_Segment also holds "Face", at its origin, whose children "Eyes" and "Mouth" each have an
// Animator, and "Photo", whose MeshRenderer is a disabled PhotoMask. RightLowerArm holds "Hand".
CharacterModel BuildCharacterModel(SceneObject& root, CharacterId id);

Proportions ProportionsOf(World& world, CharacterId id);

// What the character throws at the player, centred on the root.
void BuildThrownObject(SceneObject& root, CharacterId id);

}  // namespace smithereens
