/*
 * Turns the objects below a parent into breakable body pieces: each is stripped of its old physics
 * and fragment components, then given a kinematic body, a box fitted to its mesh and fresh
 * fragment components. Setup walks the tree, leaves the parent itself alone, and removes its own
 * component once the walk is done.
 */
#include "puppet/authoring/fragment_setup.h"

#include "core/helpers/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "puppet/body/body_fragment.h"
#include "puppet/effects/body_fx.h"

namespace smithereens {
namespace {

template <class T>
void RemoveAny(SceneObject& object) {
  while (T* component = object.Find<T>()) object.Remove(*component);
}

void AddFittedBox(SceneObject& piece) {
  auto& box = piece.Add<BoxCollider>();
  const auto* renderer = piece.Find<MeshRenderer>();
  // Without a mesh the box keeps its default size.
  if (!renderer || !renderer->mesh) return;
  const Bounds bounds = renderer->mesh->ComputeBounds();
  box.center = bounds.Center();
  box.size = bounds.Size();
}

void MakeFragment(SceneObject& piece) {
  RemoveAny<Rigidbody>(piece);
  RemoveAny<Collider>(piece);
  RemoveAny<BodyFragment>(piece);
  RemoveAny<BodyFragmentFx>(piece);

  piece.SetLayer(LayerUtility::AttachedBodyFragment());
  auto& body = piece.Add<Rigidbody>();
  body.SetKinematic(true);
  body.SetUseGravity(false);
  AddFittedBox(piece);

  auto& fragment = piece.Add<BodyFragment>();
  piece.Add<BodyFragmentFx>().Validate();
  // Runs last because it looks up the BodyFragmentFx on this object.
  fragment.Validate();
}

}  // namespace

void SetupBodyFragments_EDITOR_ONLY::Setup() {
  SceneObject& parent = Object();
  parent.Visit([&parent](SceneObject& piece) {
    if (&piece != &parent) MakeFragment(piece);
  });
  parent.Remove(*this);
}

}  // namespace smithereens
