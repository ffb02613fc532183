/*
 * Builds the scene objects of a character from geometry that is cached by id. The rig is walked
 * once, parents before children: each part gets a bone at its joint, a segment at its centre, and
 * under that the shards, skeleton and trim. The head also gets a face and a hidden photo, and the
 * right forearm a hand. Pointers to these are gathered in the returned model.
 */
#include "content/characters/character_model.h"

#include <fmt/core.h>

#include "content/characters/cast/cast.h"
#include "content/characters/character_geometry.h"
#include "content/characters/face/face.h"
#include "engine/render/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace smithereens {
namespace {

std::shared_ptr<const CharacterGeometry> GeometryOf(World& world, CharacterId id) {
  return world.System<Assets>().Cached(std::to_string(static_cast<int>(id)),
                                       [id] { return CharacterGeometry(Describe(id)); });
}

SceneObject& AddPiece(SceneObject& parent, std::string name, SharedMesh mesh, Vec3 position = {}) {
  SceneObject& piece = parent.AddChild(std::move(name), position);
  // The segment's BlobShadow stands for all the pieces on it.
  piece.Add<MeshRenderer>(std::move(mesh)).castsShadows = false;
  return piece;
}

// Returns the shards' objects.
std::vector<Ref<SceneObject>> FillSegment(SceneObject& segment, const RigPart& rigPart,
                                          const CharacterGeometry::Part& part) {
  // Twice the radius across and the full height along the part's own axis: radius 0.1 and height
  // 0.48 along y give (0.2, 0.48, 0.2).
  Vec3& shadow = segment.Add<BlobShadow>().size = Vec3(2 * rigPart.radius);
  shadow[rigPart.axis] = rigPart.height;

  SceneObject& pieces = segment.AddChild("Pieces");
  std::vector<Ref<SceneObject>> shards;
  for (const auto& [position, mesh] : part.shards) {
    // Objects keep the order of the geometry's shards, since pieces of the face refer to shards by
    // index.
    shards.emplace_back(AddPiece(pieces, fmt::format("Shard {}", shards.size()), mesh, position));
  }
  AddPiece(segment, fmt::format("SK {}", rigPart.name), part.bones);
  if (part.trim) AddPiece(segment, "Trim", part.trim);
  return shards;
}

SceneObject& AddPhoto(SceneObject& head, const CharacterGeometry& geometry) {
  SceneObject& photo = AddPiece(head, "Photo", geometry.photo.mesh, geometry.photo.position);
  MeshRenderer& renderer = photo.Get<MeshRenderer>();
  renderer.material = {.blend = Blend::Translucent, .glow = 0.6f};  // It brings its own light.
  // Stays hidden until something enables it.
  renderer.SetEnabled(false);
  return photo;
}

}  // namespace

CharacterModel BuildCharacterModel(SceneObject& root, CharacterId id) {
  const auto geometry = GeometryOf(root.GetWorld(), id);
  // The pointers left out here start as null and are filled in by the loop.
  CharacterModel model{.proportions = geometry->proportions,
                       .photoHeight = geometry->photo.height,
                       .top = geometry->top,
                       .bruise = geometry->bruise};
  // Laid out from the proportions the geometry was cut with, so joints and centres agree with the
  // meshes.
  const RigLayout rig = LayOutRig(model.proportions);
  for (std::size_t i = 0; i < rig.size(); ++i) {
    const RigPart& part = rig[i];
    // A part without a parent falls back to its own index, which is then not used as a parent. The
    // rig has to list parts in BodyPart order, as `i` also indexes the geometry's parts, and a
    // parent has to precede its children so that its bone exists.
    const auto parent = static_cast<std::size_t>(part.parent.value_or(part.part));
    SceneObject& bone = part.parent ? model.bones[parent]->AddChild(std::string(part.name),
                                                                    part.joint - rig[parent].joint)
                                    : root.AddChild(std::string(part.name), part.joint);
    SceneObject& segment =
        bone.AddChild(fmt::format("{}_Segment", part.name), part.center - part.joint);
    model.bones[i] = &bone;
    model.segments[i] = &segment;

    const std::vector<Ref<SceneObject>> shards = FillSegment(segment, part, geometry->parts[i]);
    if (part.part == BodyPart::Head) {
      model.face = &AddFace(segment, shards, geometry);
      model.photo = &AddPhoto(segment, *geometry);
    } else if (part.part == BodyPart::RightLowerArm) {
      // Just past the end of the forearm and a little in front: with a forearm of 0.42 it hangs
      // 0.5 below the elbow.
      model.throwingHand =
          &bone.AddChild("Hand", {0, -model.proportions.forearm.length - 0.08f, 0.2f});
    }
  }
  return model;
}

Proportions ProportionsOf(World& world, CharacterId id) {
  return GeometryOf(world, id)->proportions;
}

void BuildThrownObject(SceneObject& root, CharacterId id) {
  root.Add<MeshRenderer>(GeometryOf(root.GetWorld(), id)->thrown);
}

}  // namespace smithereens
