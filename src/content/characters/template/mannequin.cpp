/*
 * Builds bare objects that take their names and places from a finished model, and their capsules
 * from the same rig layout as the rag-doll. The poses are copied once, so the model must already
 * stand where it belongs.
 */
#include "content/characters/template/mannequin.h"

#include "content/characters/rig/body_animations.h"
#include "engine/physics/collider.h"
#include "engine/physics/pose.h"
#include "puppet/body/body_segment.h"
#include "screens/photos/face_providers.h"

namespace smithereens {
namespace {

// Thin limbs are easier to hit than they look.
constexpr float kLeastRadius = 0.15f;

SceneObject& AddStandIn(SceneObject& root, const SceneObject& original) {
  SceneObject& standIn = root.AddChild(original.Name());
  SetWorldPose(standIn, WorldPose(original));
  return standIn;
}

}  // namespace

void BuildMannequin(SceneObject& root, const CharacterModel& model) {
  AddBodyAnimator(root, model.proportions);
  for (const RigPart& part : LayOutRig(model.proportions)) {
    // Segments are found by the part's own value here, whereas BuildRagdoll finds them by the
    // layout's index, so the layout must list the parts in the order of that value.
    SceneObject& segment = AddStandIn(root, *model.segments[static_cast<std::size_t>(part.part)]);
    segment.Add<BodySegment>();
    auto& capsule = segment.Add<CapsuleCollider>();
    capsule.direction = static_cast<Axis>(part.axis);
    // A radius of 0.09 becomes 0.15, while the height is left alone.
    capsule.radius = std::max(part.radius, kLeastRadius);
    capsule.height = part.height;
  }
  AddStandIn(root, *model.face).Add<FacePartProvider>();
  AddStandIn(root, *model.photo).Add<GalleryFaceRenderProvider>();
}

}  // namespace smithereens
