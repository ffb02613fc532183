/*
 * Keeps the scene tree and what follows from it: world poses, activity and the calls into
 * components. Poses are lazy: a change to a local value or to the parent marks the subtree stale,
 * and LocalToWorld recomputes from the ancestors down when a pose is read. Activity is eager: the
 * flags are pushed down the tree first, then components are created and enabled from a snapshot.
 * Destroy only queues the object with the world, which runs the destroy steps and frees it later.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/world.h"

namespace smithereens {
namespace {

// Undoes a scale. An axis scaled to nothing cannot be recovered, and gives 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    value[axis] = std::abs(scale[axis]) > 1e-12f ? value[axis] / scale[axis] : 0;
  }
  return value;
}

}  // namespace

SceneObject::SceneObject(World& world, std::string name) : _world(world), _name(std::move(name)) {}

SceneObject::~SceneObject() {
  EndLifetime();
  while (!_components.empty()) _components.pop_back();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw Error("{} cannot be on layer {}", _name, layer);
  if (layer == std::exchange(_layer, layer)) return;
  // By index, since the handler may add components and so reallocate the list.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    if (_components[i]->_live) _components[i]->OnLayerChanged();
  }
}

void SceneObject::SetActive(bool active) {
  _activeSelf = active;
  RefreshActivity();
}

void SceneObject::Destroy() {
  // The flag lets an object into the queue once, however often this is called.
  if (!std::exchange(_doomed, true)) _world._doomedObjects.emplace_back(this);
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
  SceneObject& child = _world.NewObject(std::move(name), this);
  child._localPosition = localPosition;
  child._layer = _layer;
  child.MarkActivity();
  return child;
}

SceneObject& SceneObject::Root() { return _parent ? _parent->Root() : *this; }

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
  if (parent == _parent) return;
  if (parent && parent->IsWithin(*this)) throw Error("{} cannot be its own ancestor", _name);

  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  // Siblings follows _parent, so the old list must be edited before the pointer changes and the
  // new one after. The world pose above is read first for the same reason.
  std::erase(Siblings(), this);
  _parent = parent;
  Siblings().push_back(this);
  InvalidatePose();
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
    SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
  }

  RefreshActivity();
  ForEachComponent([](Component& component) {
    if (component._live) component.OnParentChanged();
  });
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  std::vector<SceneObject*>& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts places among the others: with two others left, 5 is clamped to 2, the last
  // place.
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (SceneObject* child : _children) {
    if (child->_name == name) return child;
    if (SceneObject* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

void SceneObject::Visit(const std::function<void(SceneObject&)>& visit, Search search) {
  visit(*this);
  // Children are read by index after the visit, so ones that it adds are visited too. The search
  // setting is not tested on the starting object, only on those below it.
  for (std::size_t i = 0; i < _children.size(); ++i) {
    SceneObject& child = *_children[i];
    if (child._activeSelf || search == Search::IncludeInactive) child.Visit(visit, search);
  }
}

void SceneObject::SetLocalPosition(Vec3 position) {
  if (position != std::exchange(_localPosition, position)) InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  rotation = glm::normalize(rotation);
  if (rotation != std::exchange(_localRotation, rotation)) InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (scale != std::exchange(_localScale, scale)) InvalidatePose();
}

Quat SceneObject::Rotation() const {
  LocalToWorld();
  return _worldRotation;
}

Vec3 SceneObject::WorldScale() const {
  return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  // The conjugate inverts a rotation only at unit length, which SetLocalRotation keeps by
  // normalizing.
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::LocalToWorld() const {
  if (!_poseIsStale) return _localToWorld;
  const Mat4 local = Compose(_localPosition, _localRotation, _localScale);
  _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
  // Reads the parent's field directly, which is current only because the line above has refreshed
  // the parent.
  _worldRotation = _parent ? _parent->_worldRotation * _localRotation : _localRotation;
  _poseIsStale = false;
  ++_poseVersion;
  return _localToWorld;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  // Undoes one level at a time from the root down, so a zero scale is left to Unscale and no
  // singular matrix is inverted. On one axis, with position 1, scale 2 and no rotation, 5 becomes
  // (5 - 1) / 2 = 2.
  const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  return Unscale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

std::uint32_t SceneObject::PoseVersion() const {
  // A stale pose is recomputed first, since only that raises the version.
  LocalToWorld();
  return _poseVersion;
}

void SceneObject::Remove(Component& component) {
  if (component._created) throw Error("A created component of {} can only be destroyed", _name);
  component.Retire();
  std::erase_if(_components, [&component](const auto& each) { return each.get() == &component; });
}

void SceneObject::Inject(Resolver& resolver) {
  ForEachComponent([&resolver](Component& component) {
    for (const Component::Injector inject : component._injectors) inject(component, resolver);
  });
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._object = this;
  added._destroyed = _destroyed;  // Too late for its destroy steps, so it gets none at all.
  added.CreateIfActive();
  added.RefreshEnabled();
  return added;
}

// The whole tree is marked, then created, then enabled, so each step sees the one before complete.
void SceneObject::RefreshActivity() {
  const bool wasActive = _activeInHierarchy;
  MarkActivity();
  // Under construction the flag stays false, so switching a template's objects on or off creates
  // nothing yet.
  if (wasActive == _activeInHierarchy) return;
  if (_activeInHierarchy) ForEachComponent(&Component::CreateIfActive);
  ForEachComponent(&Component::RefreshEnabled);
}

void SceneObject::MarkActivity() {
  const bool active = _activeSelf && !_underConstruction && (!_parent || _parent->IsActive());
  // A child's flag depends on the tree above only through this one, so an unchanged flag ends the
  // descent.
  if (active == std::exchange(_activeInHierarchy, active)) return;
  for (SceneObject* child : _children) child->MarkActivity();
}

// From a snapshot of the tree, since `visit` runs game code, which may rearrange it.
void SceneObject::ForEachComponent(const std::function<void(Component&)>& visit) {
  std::vector<Ref<Component>> snapshot;
  const auto collect = [&snapshot](SceneObject& object) {
    for (const auto& component : object._components) snapshot.emplace_back(component.get());
  };
  Visit(collect, Search::IncludeInactive);
  for (const Ref<Component>& component : snapshot) {
    if (component) visit(*component);
  }
}

void SceneObject::InvalidatePose() {
  // A stale object has only stale descendants, because LocalToWorld refreshes the parent first.
  // The descent can therefore stop here, and moving an object repeatedly between reads costs one
  // walk.
  if (std::exchange(_poseIsStale, true)) return;
  for (SceneObject* child : _children) child->InvalidatePose();
}

std::vector<SceneObject*>& SceneObject::Siblings() {
  return _parent ? _parent->_children : _world._roots;
}

void SceneObject::ThrowMissing(TypeId type) const {
  throw Error("{} has no {}", _name, type->name);
}

}  // namespace smithereens
