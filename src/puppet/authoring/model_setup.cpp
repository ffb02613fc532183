/*
 * Rebuilds a puppet around a new model. SetupNewModel first sorts the model's objects into lists
 * by name; later steps use them to add missing components, copy capsule sizes from the old model
 * and point the muscles at the new objects. The face and the animator controller can come from the
 * old model too. The order matters, since some steps read components that earlier ones add. The
 * old model is switched off, if asked for, only after those steps have read it and before the
 * puppet's own components look up their parts again.
 */
#include "puppet/authoring/model_setup.h"

#include "core/helpers/layers.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/muscle_controller.h"
#include "puppet/behaviours/puppet_animator.h"
#include "puppet/body/body_health.h"
#include "puppet/body/body_segment.h"
#include "puppet/body/puppet_body.h"
#include "puppet/effects/body_fx.h"
#include "puppet/face/face_emotions.h"
#include "puppet/lifecycle/puppet_root.h"
#include "screens/photos/face_providers.h"

namespace smithereens {
namespace {

constexpr Vec3 kRootBoxSize{0.1f};
constexpr float kPhotoScale = 0.1f;

bool IsMarked(const SceneObject& object, const std::string& indicator) {
  return object.Name().find(indicator) != std::string::npos;
}

// Null when the object has one already.
template <class T>
T* AddIfMissing(SceneObject& object) {
  // Callers use the result to configure only a component that was just added, which leaves an
  // existing one's settings alone.
  return object.Find<T>() ? nullptr : &object.Add<T>();
}

void AddKinematicBodyIfMissing(SceneObject& object) {
  if (auto* body = AddIfMissing<Rigidbody>(object)) body->SetKinematic(true);
}

// Copies a tree with what a face is made of: meshes, animators and the two providers.
SceneObject& CopyFace(const SceneObject& original, SceneObject& parent) {
  SceneObject& copy = parent.AddChild(original.Name(), original.LocalPosition());
  copy.SetLocalRotation(original.LocalRotation());
  copy.SetLocalScale(original.LocalScale());
  copy.SetActive(original.IsActiveSelf());
  if (auto* renderer = original.Find<MeshRenderer>()) {
    copy.Add<MeshRenderer>(renderer->mesh, renderer->material);
  }
  if (auto* animator = original.Find<Animator>()) {
    copy.Add<Animator>().controller = animator->controller;
  }
  for (const SceneObject* child : original.Children()) CopyFace(*child, copy);

  if (original.Find<FacePartProvider>()) copy.Add<FacePartProvider>();
  if (auto* photo = original.Find<GalleryFaceRenderProvider>()) {
    auto& provider = copy.Add<GalleryFaceRenderProvider>();
    // The children are copied by now, so the renderer is found even when it sits on one of them.
    provider.meshRenderer = copy.FindInChildren<MeshRenderer>();
    provider.scaleCoefficient = photo->scaleCoefficient;
  }
  return copy;
}

// Puts the new model's Provider, or else a copy of the old model's, on `head` where the old one is.
// Null when the old model has none.
template <class Provider>
Provider* Transplant(SceneObject& oldModel, SceneObject& newModel, SceneObject& head, float scale) {
  const auto* old = oldModel.FindInChildren<Provider>();
  if (!old) return nullptr;
  const auto* own = newModel.FindInChildren<Provider>();
  SceneObject& part = own ? own->Object() : CopyFace(old->Object(), head);
  part.SetParent(&head);
  // The pose is taken in world space, so the face lands on the new head only if both models stand
  // in the same place and pose.
  part.SetPosition(old->Object().Position());
  part.SetRotation(old->Object().Rotation());
  part.SetLocalScale(Vec3(scale));
  return part.Find<Provider>();
}

}  // namespace

void SetupNewCharacterModelUtility::ValidateFields() {
  // The field's type decides which component is searched for; a part that is not found makes its
  // field null.
  const auto find = [this]<class T>(Ref<T>& part) { part = Object().FindInChildren<T>(); };
  find(puppetRoot);
  find(skeletonFx);
  find(bodyFx);
  find(bodyHealth);
  find(puppetBody);
  find(puppetAnimator);
  find(master);
  find(eyesAnimator);
  find(mouthAnimator);
}

// Needs both model roots set and the puppet's parts filled in, for example by ValidateFields.
void SetupNewCharacterModelUtility::SetupNewModel() {
  SortObjects();
  if (!_headPart) {
    LogError("The model \"{}\" has no head: no name in it contains \"{}\"", newModelRoot->Name(),
             headIndicator);
  }
  SetupModelRoot();
  SetupFragments();
  // Comes after the fragments, because a new BodySegment collects those below it and validates
  // them again, which is when they can find their segment.
  SetupSegments();
  CopyColliders();
  HideModelledFace();
  if (_headPart) SetupFaces();
  FindFaceAnimators();
  RetargetMuscles();
  // Late enough to include the renderers of the copied face.
  DisableShadows();
  if (disableOldModel) oldModelRoot->SetActive(false);
  LogInfo("Setup Finished!");

  // Last, so that it does not collect the parts of a disabled old model.
  ValidatePuppet();
}

void SetupNewCharacterModelUtility::SortObjects() {
  _allChilds.clear();
  _segments.clear();
  _fragments.clear();
  _headPart = nullptr;
  const auto sort = [this](SceneObject& object) {
    // The root takes the old model's name in SetupModelRoot. A name such as Puppet_A contains "_",
    // and on a second run would make the root a segment.
    if (&object == newModelRoot.Get()) return;
    _allChilds.push_back(&object);
    if (IsMarked(object, fragmentIndicator)) _fragments.push_back(&object);
    if (IsMarked(object, bodySegmentIndicator)) _segments.push_back(&object);
    // When several names match, the last one visited becomes the head.
    if (IsMarked(object, headIndicator)) _headPart = &object;
  };
  newModelRoot->Visit(sort, Search::IncludeInactive);
}

void SetupNewCharacterModelUtility::SetupModelRoot() {
  SceneObject& model = *newModelRoot;
  AddKinematicBodyIfMissing(model);
  // The old root must have an Animator if the new one has none, since Get expects the component to
  // be there.
  if (auto* animator = AddIfMissing<Animator>(model)) {
    animator->controller = oldModelRoot->Get<Animator>().controller;
  }
  if (auto* box = AddIfMissing<BoxCollider>(model)) box->size = kRootBoxSize;
  if (auto* renderRoot = AddIfMissing<PuppetRenderRoot>(model)) renderRoot->SetupRb();
  model.SetName(oldModelRoot->Name());
  model.SetLayer(LayerUtility::PuppetModel());
}

void SetupNewCharacterModelUtility::SetupFragments() {
  for (SceneObject* piece : _fragments) {
    if (auto* fragment = AddIfMissing<BodyFragment>(*piece)) fragment->Validate();
    if (auto* fx = AddIfMissing<BodyFragmentFx>(*piece)) fx->Validate();
    piece->SetLayer(LayerUtility::AttachedBodyFragment());
  }
}

void SetupNewCharacterModelUtility::SetupSegments() {
  for (SceneObject* part : _segments) {
    AddIfMissing<CapsuleCollider>(*part);
    AddKinematicBodyIfMissing(*part);
    if (auto* segment = AddIfMissing<BodySegment>(*part)) segment->Validate();
    // An object marked both ways ends up on this layer, as the segments are done after the
    // fragments.
    part->SetLayer(LayerUtility::BodySegment());
  }
}

void SetupNewCharacterModelUtility::CopyColliders() {
  for (const auto& oldSegment : oldModelRoot->FindAllInChildren<BodySegment>()) {
    const auto& old = oldSegment->Object().Get<CapsuleCollider>();
    for (SceneObject* part : _segments) {
      // Segments pair up by exact name; a new one without a namesake keeps the capsule it has.
      if (part->Name() != old.Object().Name()) continue;
      auto& capsule = part->Get<CapsuleCollider>();
      capsule.direction = old.direction;
      capsule.radius = old.radius;
      capsule.height = old.height;
    }
  }
}

// Features that were modelled as plain meshes give way to the animated face.
void SetupNewCharacterModelUtility::HideModelledFace() {
  for (SceneObject* object : _allChilds) {
    const std::string& name = object->Name();
    // Whole names, unlike the indicators, so "Mouth_L" would stay visible. So does an object with
    // a listed name but no mesh renderer, such as an empty parent.
    const bool isFeature = name == "Eyes" || name == "EyesDamages" || name == "Mouth";
    if (isFeature && object->Find<MeshRenderer>()) object->SetActive(false);
  }
}

void SetupNewCharacterModelUtility::SetupFaces() {
  // The last argument becomes the part's local scale under the head, whatever its size was on the
  // old model.
  Transplant<FacePartProvider>(*oldModelRoot, *newModelRoot, *_headPart, 1);
  auto* photo =
      Transplant<GalleryFaceRenderProvider>(*oldModelRoot, *newModelRoot, *_headPart, kPhotoScale);
  if (photo) photo->Deactivate();
}

void SetupNewCharacterModelUtility::FindFaceAnimators() {
  for (const auto& animator : newModelRoot->FindAllInChildren<Animator>()) {
    const std::string& name = animator->Object().Name();
    if (name == mouthAnimatorObjectName) mouthAnimator->SetAnimator(animator);
    if (name == eyesAnimatorObjectName) eyesAnimator->SetAnimator(animator);
  }
}

void SetupNewCharacterModelUtility::RetargetMuscles() {
  for (Muscle& muscle : master->muscles) {
    for (SceneObject* object : _allChilds) {
      // A muscle whose joint has no namesake in the new model keeps its former target; among
      // several, the last one visited wins.
      if (object->Name() == muscle.joint->Name()) muscle.target = object;
    }
  }
}

void SetupNewCharacterModelUtility::DisableShadows() {
  for (const auto& renderer : newModelRoot->FindAllInChildren<MeshRenderer>()) {
    renderer->castsShadows = false;
    renderer->receivesShadows = false;
  }
}

void SetupNewCharacterModelUtility::ValidatePuppet() {
  puppetRoot->SetNewPuppetRenderRoot(newModelRoot->Get<PuppetRenderRoot>());
  skeletonFx->Validate();
  bodyFx->Validate();
  // BodyHealth gathers its segments here, so SetupSegments must have run.
  bodyHealth->Validate();
  puppetBody->Validate();
  puppetAnimator->SetAnimator(newModelRoot->Get<Animator>());
  master->targetRoot = newModelRoot;
}

}  // namespace smithereens
