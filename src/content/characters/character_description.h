#pragma once

#include <optional>
#include <vector>

#include "content/characters/face/face_style.h"
#include "content/characters/proportions.h"
#include "engine/geometry/modelling.h"
#include "engine/geometry/shard_cutter.h"

namespace smithereens {

// What one body part looks like.
struct PartLook {
  Shape skin;                // Closed solids, which are cut into shards.
  Shape markings;            // Decals, cut along with the skin.
  Shape ornaments;           // Each primitive stays whole and leaves with the shard beneath it.
  std::vector<Shape> props;  // Each is a shard of its own: a hat, an ear.
  Shape trim;                // Stays on the skeleton to the end.
  Shape bones;               // In addition to the skeleton that everyone has.

  // On the front of the skin, so set that first.
  void Draw(const Shape& drawing) { markings += Relief(skin).Lay(drawing); }
  void Stick(const Shape& ornament, Vec2 point) {
    ornaments += Relief(skin).Stick(ornament, point);
  }
};

struct SkeletonStyle {
  Paint paint = 0xFFF8E6;
  std::optional<Paint> stripes;  // On the long bones and ribs.
  float thickness = 0.036f;      // The radius of a long bone.
  float handSize = 1;
  Vec3 skullRadii{0.6f, 0.55f, 0.55f};
  float skullHeight = 0;  // Above the head's centre.
  Shape skull;            // In place of the usual one, with those radii and about the origin.
  Shape forearm;          // In place of the usual bone and hand.
};

// A character, modelled as the player sees it: facing -Z. Limbs are those on the +X side, and are
// mirrored for the other side unless that has its own.
struct CharacterDescription {
  struct Arm {
    PartLook upper, lower;  // Each hangs from its joint at the origin.
  };
  struct Leg {
    PartLook upper, lower;  // Each hangs from its joint at the origin.
    PartLook foot;          // Stands on the origin.
  };

  Proportions proportions;
  PartLook head;           // About its centre.
  PartLook chest, pelvis;  // At their heights above the floor.
  Arm arm;
  Leg leg;
  std::optional<Arm> otherArm;
  std::optional<Leg> otherLeg;

  FaceStyle face;
  SkeletonStyle skeleton;
  Paint core = Matt(0xA83A16);  // The inside of a shard.
  Color bruise = Rgb(0xE8A8B4);
  Shape thrown;
};

}  // namespace smithereens
