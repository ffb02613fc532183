/*
 * Turns a model's rig layout into a list of humanoid parts, has BuildHumanoid make the bodies and
 * the controller from it, then ties each segment of the model to that controller.
 */
#include "content/characters/rig/ragdoll_builder.h"

#include "core/helpers/layers.h"
#include "engine/ragdoll/humanoid.h"

namespace smithereens {

MuscleController& BuildRagdoll(SceneObject& physicRoot, SceneObject& modelRoot,
                               const CharacterModel& model) {
  const RigLayout rig = LayOutRig(model.proportions);
  std::vector<HumanoidPart> parts;
  for (std::size_t i = 0; i < rig.size(); ++i) {
    const RigPart& part = rig[i];
    // The offset runs from the joint to the part's centre. Bones are read by the layout's index,
    // so model.bones must keep the layout's order.
    parts.push_back({part.part, part.parent, model.bones[i], part.center - part.joint, part.radius,
                     part.height, static_cast<Axis>(part.axis)});
  }

  physicRoot.SetLayer(LayerUtility::PuppetBody());
  MuscleController& controller = BuildHumanoid(physicRoot, modelRoot, parts);
  for (std::size_t i = 0; i < rig.size(); ++i) {
    AddHitReceiver(*model.segments[i], controller, rig[i].part);
  }
  return controller;
}

}  // namespace smithereens
