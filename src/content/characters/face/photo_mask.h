#pragma once

#include "content/characters/character_description.h"

namespace smithereens {

// What a photo is shown on: an oval with a soft edge, draped over the front of the head.
struct PhotoMask {
  explicit PhotoMask(const CharacterDescription& character);

  SharedMesh mesh;   // Faces +Z. It fits once scaled to a 3:4 photo of that height.
  Vec3 position;     // From the head's centre.
  float height = 0;  // Of the whole photo, whose margins the oval leaves out.
};

}  // namespace smithereens
