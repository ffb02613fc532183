/*
 * Turns a character's description into meshes ready to draw. Each part of the rig is moved into
 * its own space and given a share of the shards; seeds are scattered over its skin, and one cutter
 * splits skin, markings and ornaments by those seeds. The head's seeds are then used again to cut
 * each facial expression, so that a piece of face belongs to the shard with the same index. That
 * index link is why shards keep the order of their seeds and props are appended after them.
 */
#include "content/characters/character_geometry.h"

#include <algorithm>
#include <numeric>

#include "content/characters/face/expressions.h"
#include "content/characters/skeleton.h"

namespace smithereens {
namespace {

// A budget for the whole body, props included; rounding and the minimum for each part can shift
// the real total.
constexpr int kShardCount = 150;
constexpr float kFrontShare = 0.68f;  // Shards are finer where the player sees them.

// A part's look, with the way from the description's space to the part's own.
struct PlacedLook {
  // Refers into the description, which has to outlive this.
  const PartLook& look;
  Mat4 toPart;
};

PlacedLook Place(const CharacterDescription& character, const RigPart& part) {
  using enum HumanBone;
  const bool isRight = part.joint.x > 0;
  const auto& arm = isRight && character.otherArm ? *character.otherArm : character.arm;
  const auto& leg = isRight && character.otherLeg ? *character.otherLeg : character.leg;
  // Turning round to face +Z takes the modelled side to the left; the right is its reflection.
  const auto from = [&](const PartLook& look, Vec3 origin) {
    // Moves the look's origin to where it belongs relative to the part's centre. A left-hand point
    // (0.2, 0, -0.1) becomes (-0.2, 0, 0.1), a half-turn; on the right it becomes (0.2, 0, 0.1), a
    // reflection. Parts whose joint has x at 0 take the half-turn.
    return PlacedLook{look, Compose(origin - part.center, {}, {isRight ? 1 : -1, 1, -1})};
  };
  switch (part.part) {
    case Hips:
      return from(character.pelvis, {});
    case Chest:
      return from(character.chest, {});
    case Head:
      return from(character.head, part.center);
    case LeftUpperArm:
    case RightUpperArm:
      return from(arm.upper, part.joint);
    case LeftLowerArm:
    case RightLowerArm:
      return from(arm.lower, part.joint);
    case LeftUpperLeg:
    case RightUpperLeg:
      return from(leg.upper, part.joint);
    case LeftLowerLeg:
    case RightLowerLeg:
      return from(leg.lower, part.joint);
    default:
      return from(leg.foot, {part.joint.x, 0, 0});
  }
}

// Grows more slowly than the part's area, so that a large head has larger shards than a wrist.
float ShareOfShards(const RigPart& part) { return std::pow(part.radius * part.height, 0.72f); }

std::vector<Vec3> ScatterSeeds(const Shape& skin, int count, RandomSource& random) {
  // The top and the underside are mostly buried in other parts, where a shard would go unseen.
  const auto side = [&](float direction) {
    return skin.Without(
        [&](Vec3, Vec3 normal) { return normal.z * direction < 0 || std::abs(normal.y) > 0.88f; });
  };
  // The back gets the remainder, so the two always add up to `count`: of 10 seeds, 7 go to the
  // front and 3 to the back.
  const int front = static_cast<int>(std::lround(count * kFrontShare));
  std::vector<Vec3> seeds = ShardCutter::ScatterSeeds(side(1), front, random);
  std::ranges::copy(ShardCutter::ScatterSeeds(side(-1), count - front, random),
                    std::back_inserter(seeds));
  return seeds;
}

Mesh Recentred(Mesh mesh, Vec3 centre) {
  for (Vertex& vertex : mesh.vertices) vertex.position -= centre;
  return mesh;
}

// Position plus vertex gives back the original point in the part's space, so a shard can turn
// about its own middle without shifting at rest.
CharacterGeometry::Shard MakeShard(Mesh mesh) {
  const Vec3 centre = mesh.ComputeBounds().Center();
  return {centre, std::make_shared<const Mesh>(Recentred(std::move(mesh), centre))};
}

// One shard for each seed, in their order, and then the props.
std::vector<CharacterGeometry::Shard> CutPart(const PlacedLook& placed,
                                              const std::vector<Vec3>& seeds,
                                              const Filling& filling) {
  const auto& [look, toPart] = placed;
  ShardCutter cutter(seeds);
  cutter.CutSolid(look.skin.Transformed(toPart), filling);
  cutter.CutDecal(look.markings.Transformed(toPart));
  cutter.Distribute(look.ornaments.Transformed(toPart));
  std::vector<CharacterGeometry::Shard> shards;
  for (Mesh& mesh : std::move(cutter).TakeShards()) shards.push_back(MakeShard(std::move(mesh)));
  for (const Shape& prop : look.props)
    shards.push_back(MakeShard(prop.Transformed(toPart).Geometry()));
  return shards;
}

// Needs the head's shards already stored in `geometry`, and the same seeds that cut them. Drawings
// are laid on the skin and skull in the description's space, and only then moved to the head's.
void CutFace(CharacterGeometry& geometry, const CharacterDescription& character, const Mat4& toHead,
             const std::vector<Vec3>& seeds) {
  const auto& shards = geometry.parts[static_cast<std::size_t>(BodyPart::Head)].shards;
  const Relief skin(character.head.skin), skull(SkullOf(character.skeleton));
  const auto cut = [&](const Shape& onSkin, const Shape& onSkull) {
    // Towards -Z, the way the description faces, so that the face lies over markings on the head.
    constexpr float kAboveMarkings = -0.004f;
    ShardCutter cutter(seeds);
    cutter.CutDecal(skin.Lay(onSkin.At(0, 0, kAboveMarkings)).Transformed(toHead));
    FaceDrawing drawing;
    drawing.onSkull =
        skull.Lay(FitToSkull(onSkull, character.skeleton)).Transformed(toHead).Geometry();
    std::vector<Mesh> pieces = std::move(cutter).TakeShards();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (pieces[i].indices.empty()) continue;
      // Centred on the shard rather than on the piece itself, so that the piece can be drawn at
      // the shard's position. Shards that carry none of this drawing were skipped above, which is
      // why the index is stored.
      drawing.onSkin.push_back({i, Recentred(std::move(pieces[i]), shards[i].position)});
    }
    return drawing;
  };
  for (int i = 0; i < kEyeExpressionCount; ++i) {
    const auto expression = static_cast<Expression>(i);
    geometry.eyes.push_back(cut(DrawEyes(character.face, expression), DrawSkullEyes(expression)));
    // Expressions that have a mouth must come first in the enum, or the index into `mouths` would
    // not match.
    if (i >= kMouthExpressionCount) continue;
    geometry.mouths.push_back(
        cut(DrawMouth(character.face, expression), DrawSkullMouth(expression)));
  }
}

}  // namespace

CharacterGeometry::CharacterGeometry(const CharacterDescription& character)
    : proportions(character.proportions),
      photo(character),
      bruise(character.bruise),
      thrown(character.thrown.Share()) {
  const RigLayout rig = LayOutRig(proportions);
  const float shares =
      std::transform_reduce(rig.begin(), rig.end(), 0.f, std::plus(), ShareOfShards);
  // A fixed seed, so a character breaks up the same way on every run. All parts draw on this one
  // sequence, so changing an early part alters the later ones too.
  RandomSource random(11);
  for (const RigPart& rigPart : rig) {
    const PlacedLook placed = Place(character, rigPart);
    const auto& [look, toPart] = placed;
    // Props are shards already, so they come out of the part's share; the count can drop very low
    // or below zero, hence the minimum of 3 seeds.
    const auto count =
        std::lround(kShardCount * ShareOfShards(rigPart) / shares) - std::ssize(look.props);
    const std::vector<Vec3> seeds =
        ScatterSeeds(look.skin.Transformed(toPart), std::max(3, static_cast<int>(count)), random);

    Part& part = parts[static_cast<std::size_t>(rigPart.part)];
    // The filling's first value grows with the part's radius up to a cap: 0.028 for a radius of
    // 0.1, and 0.055 from about 0.196 upwards.
    part.shards =
        CutPart(placed, seeds, {std::min(0.055f, rigPart.radius * 0.28f), character.core});
    part.bones = (BonesOf(character, rigPart.part) + look.bones).Transformed(toPart).Share();
    if (!look.trim.IsEmpty()) part.trim = look.trim.Transformed(toPart).Share();
    if (rigPart.part != BodyPart::Head) continue;

    CutFace(*this, character, toPart, seeds);
    // Bounds are relative to the part, and a shard's to its own centre, so those offsets are added
    // back to get a height above the floor.
    if (part.trim) top = rigPart.center.y + part.trim->ComputeBounds().max.y;
    for (const Shard& shard : part.shards) {
      top = std::max(top, rigPart.center.y + shard.position.y + shard.mesh->ComputeBounds().max.y);
    }
  }
}

}  // namespace smithereens
