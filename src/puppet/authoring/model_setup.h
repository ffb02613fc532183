#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace smithereens {

class BodyFx;
class BodyHealth;
class EyesAnimator;
class MouthAnimator;
class MuscleController;
class PuppetAnimator;
class PuppetBody;
class PuppetRoot;
class SkeletonFx;

// An authoring tool, for a template that is still being built: moves a finished puppet from its old
// model onto a new one, whose objects it knows by their names. Running it again adds nothing twice.
class SetupNewCharacterModelUtility final : public Component {
 public:
  // Finds the puppet's parts on and below its object.
  void ValidateFields();

  // A model without a head is reported, and gets no face.
  void SetupNewModel();

  Ref<PuppetRoot> puppetRoot;
  Ref<SkeletonFx> skeletonFx;
  Ref<BodyFx> bodyFx;
  Ref<BodyHealth> bodyHealth;
  Ref<PuppetBody> puppetBody;
  Ref<PuppetAnimator> puppetAnimator;
  Ref<MuscleController> master;
  Ref<EyesAnimator> eyesAnimator;
  Ref<MouthAnimator> mouthAnimator;

  Ref<SceneObject> oldModelRoot;
  Ref<SceneObject> newModelRoot;
  bool disableOldModel = false;

  // A name that contains one of these marks its object. One name may have several.
  std::string bodySegmentIndicator = "_";
  std::string fragmentIndicator = "Shard";
  std::string headIndicator = "Head_";

  std::string eyesAnimatorObjectName = "Eyes";
  std::string mouthAnimatorObjectName = "Mouth";

 private:
  void SetupModelRoot();
  void SortObjects();
  void SetupFragments();
  void SetupSegments();
  void CopyColliders();
  void HideModelledFace();
  void SetupFaces();
  void FindFaceAnimators();
  void RetargetMuscles();
  void DisableShadows();
  void ValidatePuppet();

  // Of the new model.
  std::vector<SceneObject*> _allChilds;
  std::vector<SceneObject*> _segments;
  std::vector<SceneObject*> _fragments;
  SceneObject* _headPart = nullptr;
};

}  // namespace smithereens
