#pragma once

#include "content/characters/character_description.h"
#include "content/characters/face/photo_mask.h"

namespace smithereens {

// One expression of the eyes or of the mouth. It is cut along with the head, so that where the
// skin has gone the skull's own expression shows.
struct FaceDrawing {
  struct Piece {
    std::size_t shard;
    Mesh mesh;  // In that shard's space.
  };

  std::vector<Piece> onSkin;
  Mesh onSkull;
};

// A description cut up and ready to draw. It faces +Z; each part is about its RigPart's centre.
struct CharacterGeometry {
  struct Shard {
    Vec3 position;
    SharedMesh mesh;  // About that position.
  };
  struct Part {
    std::vector<Shard> shards;
    SharedMesh bones;
    SharedMesh trim;  // Null if there is none.
  };

  explicit CharacterGeometry(const CharacterDescription& character);

  Proportions proportions;
  std::array<Part, kBodyPartCount> parts;
  std::vector<FaceDrawing> eyes, mouths;  // Indexed by Expression.
  PhotoMask photo;
  float top = 0;
  Color bruise;
  SharedMesh thrown;
};

}  // namespace smithereens
