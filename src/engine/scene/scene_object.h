#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace smithereens {

// Describes an object tree by building it on an inactive root; see World::Instantiate.
using Template = std::function<void(SceneObject& root)>;

// Whether a search goes into children that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

// A node of the scene: a name, a pose, a layer, components and children. The world owns it.
class SceneObject final : public Tracked {
 public:
  ~SceneObject();

  World& GetWorld() const { return _world; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  int Layer() const { return _layer; }
  void SetLayer(int layer);

  // Active itself and all the way up.
  bool IsActive() const { return _activeInHierarchy; }
  bool IsActiveSelf() const { return _activeSelf; }
  void SetActive(bool active);

  // Takes effect at the end of the frame, for the children too.
  void Destroy();
  bool IsBeingDestroyed() const { return _doomed || (_parent && _parent->IsBeingDestroyed()); }

  // For a root: it stays when the scene is replaced.
  void KeepAcrossScenes() { _persistent = true; }

  // The new child is at this object's origin and on its layer.
  SceneObject& AddChild(std::string name, Vec3 localPosition = {});
  SceneObject* Parent() const { return _parent; }
  SceneObject& Root();
  std::span<SceneObject* const> Children() const { return _children; }
  void SetParent(SceneObject* parent, bool keepWorldPose = true);
  void SetSiblingIndex(std::size_t index);           // Clamped to the last place.
  bool IsWithin(const SceneObject& ancestor) const;  // Also true of itself.

  // The first descendant of that name, depth first, active or not.
  SceneObject* FindChild(std::string_view name) const;

  // This object, then its descendants, depth first. `visit` may add objects but not move them.
  void Visit(const std::function<void(SceneObject&)>& visit, Search search = Search::ActiveOnly);

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 WorldScale() const;  // Exact unless a turned child sits under an uneven scale.
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
  void SetUp(Vec3 direction) { SetRotation(FromToRotation(kUp, direction)); }

  // Turns about its own axes.
  void Rotate(Quat turn) { SetLocalRotation(_localRotation * turn); }

  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Differs from its last reading whenever the world pose may have changed since.
  std::uint32_t PoseVersion() const;

  // Inside a template the component waits for the tree's activation, so its fields can be set
  // first. On an active object it is created and enabled at once, and is not injected.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args);

  // At once. Only for a component that has not been created yet, that is, while authoring.
  void Remove(Component& component);

  std::span<const std::unique_ptr<Component>> Components() const { return _components; }

  // The searches take a component class or any interface of one, and start with this object.
  template <class T>
  T* Find() const;
  template <class T>
  T* FindInParents() const;
  template <class T>
  T* FindInChildren(Search search = Search::ActiveOnly) const;
  template <class T>
  std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly);

  // Like Find, for a component that must be there: throws, naming both.
  template <class T>
  T& Get() const;

  template <class T>
  T& GetOrAdd();

  // Calls `Construct` on every component of this tree.
  void Inject(Resolver& resolver);

 private:
  friend class World;

  SceneObject(World& world, std::string name);

  Component& Attach(std::unique_ptr<Component> component);
  void RefreshActivity();
  void MarkActivity();
  void ForEachComponent(const std::function<void(Component&)>& visit);
  void InvalidatePose();
  std::vector<SceneObject*>& Siblings();
  [[noreturn]] void ThrowMissing(TypeId type) const;

  World& _world;
  std::string _name;
  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  std::size_t _slot = 0;  // In the world's list of objects.

  Vec3 _localPosition;
  Quat _localRotation;
  Vec3 _localScale{1};
  mutable Mat4 _localToWorld;
  mutable Quat _worldRotation;
  mutable std::uint32_t _poseVersion = 0;
  mutable bool _poseIsStale = true;  // If so, then also for every descendant.

  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _underConstruction = false;
  bool _persistent = false;
  bool _doomed = false;
  bool _destroyed = false;  // Its destroy steps have run.
};

namespace detail {

// An override, be it a private one, makes these false.
template <class T>
concept InheritsFixedUpdate = std::same_as<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;

}  // namespace detail

template <std::derived_from<Component> T, class... Args>
T& SceneObject::Add(Args&&... args) {
  std::unique_ptr<Component> component(new T(std::forward<Args>(args)...));
  component->_steps = {.fixedUpdate = !detail::InheritsFixedUpdate<T>,
                       .update = !detail::InheritsUpdate<T>,
                       .lateUpdate = !detail::InheritsLateUpdate<T>};
  if constexpr (requires { &T::Construct; }) component->template InjectThrough<T>();
  return static_cast<T&>(Attach(std::move(component)));
}

template <class T>
T* SceneObject::Find() const {
  for (const auto& component : _components) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
T* SceneObject::FindInParents() const {
  if (T* found = Find<T>()) return found;
  return _parent ? _parent->FindInParents<T>() : nullptr;
}

template <class T>
T* SceneObject::FindInChildren(Search search) const {
  if (T* found = Find<T>()) return found;
  for (const SceneObject* child : _children) {
    if (search == Search::ActiveOnly && !child->_activeSelf) continue;
    if (T* found = child->FindInChildren<T>(search)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::FindAllInChildren(Search search) {
  std::vector<Ref<T>> all;
  const auto collect = [&all](SceneObject& object) {
    for (const auto& component : object._components) {
      if (auto* found = dynamic_cast<T*>(component.get())) {
        all.emplace_back(found, component->GetLifetime());
      }
    }
  };
  Visit(collect, search);
  return all;
}

template <class T>
T& SceneObject::Get() const {
  T* found = Find<T>();
  if (!found) ThrowMissing(TypeOf<T>());
  return *found;
}

template <class T>
T& SceneObject::GetOrAdd() {
  T* found = Find<T>();
  return found ? *found : Add<T>();
}

}  // namespace smithereens
