/*
 * Keeps the fixed offset between each body and its bone at rest, and converts poses through it
 * both ways. Read first takes back what the last Write left in the bones, then turns them into
 * joint angles; Write lays the bones on the bodies. Both rely on parents coming first, since
 * moving a bone carries its children along.
 */
#include "engine/ragdoll/model_link.h"

#include "engine/ragdoll/muscle_controller.h"

namespace smithereens {
namespace {

Pose LocalPose(const SceneObject& object) {
  return {object.LocalPosition(), object.LocalRotation()};
}

}  // namespace

ModelLink::ModelLink(std::span<const Muscle> muscles, const SceneObject& root) {
  for (const Muscle& muscle : muscles) {
    _bones.push_back({.parent = muscle.parent,
                      .bodyAtRest = WorldPose(root).Inverse() * WorldPose(*muscle.joint)});
  }
}

void ModelLink::Read(std::span<const Muscle> muscles, const SceneObject& root, BodyPose& pose) {
  const Pose toRoot = WorldPose(root).Inverse();
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    Bone& bone = _bones[i];
    if (!bone.target) continue;
    RestoreAnimation(bone);
    const Pose body = toRoot * WorldPose(*bone.target) * bone.targetInBody.Inverse();
    bone.turn = body.rotation;
    if (bone.parent < 0) {
      pose.tilt = body.rotation;
      pose.shift = body.position - bone.bodyAtRest.position;
    } else {
      // The parent's turn was set earlier in this same loop.
      pose[muscles[i].bone] = Joint::ToAngles(glm::conjugate(_bones[bone.parent].turn) * bone.turn);
    }
  }
  _hasRead = true;
}

void ModelLink::Bind(std::span<const Muscle> muscles, const SceneObject& root) {
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    Bone& bone = _bones[i];
    if (bone.target == muscles[i].target) continue;
    bone.target = muscles[i].target;
    if (!bone.target) continue;
    // Measured from the rest pose around the root, not from where the body is now, so that a model
    // can be swapped while the rag-doll lies on the floor.
    bone.targetInBody = (WorldPose(root) * bone.bodyAtRest).Inverse() * WorldPose(*bone.target);
    bone.animated = bone.written = LocalPose(*bone.target);
    _hasRead = false;
  }
}

void ModelLink::Write(std::span<const Muscle> muscles) {
  if (!_hasRead) return;
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    Bone& bone = _bones[i];
    if (!bone.target) continue;
    SetWorldPose(*bone.target, WorldPose(*muscles[i].joint) * bone.targetInBody);
    bone.written = LocalPose(*bone.target);
  }
}

// What the animator has not touched still holds the simulated pose, which must not feed back.
void ModelLink::RestoreAnimation(Bone& bone) {
  const Pose now = LocalPose(*bone.target);
  // Position and rotation are judged apart: if the animator sets only rotations, the position
  // still equals the written one, and the last animated position is put back.
  if (now.position != bone.written.position) bone.animated.position = now.position;
  if (now.rotation != bone.written.rotation) bone.animated.rotation = now.rotation;
  bone.target->SetLocalPosition(bone.animated.position);
  bone.target->SetLocalRotation(bone.animated.rotation);
}

}  // namespace smithereens
