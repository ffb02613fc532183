#pragma once

#include <vector>

#include "engine/base/owner.h"
#include "engine/base/random.h"
#include "engine/scene/resolver.h"

namespace smithereens {

class SceneObject;
class World;

// One behaviour of a scene object. Its steps come in the order in which they are declared here.
//
// A public `void Construct(ServiceA&, ServiceB&)` is called between Validate and OnCreate, and
// perhaps again later. Services outlive the component, so it may keep plain pointers to them.
class Component : public Owner {
 public:
  virtual ~Component() = default;

  // Once its template is built: finds references to the template's other components.
  virtual void Validate() {}

  // When its object first becomes active, whether or not the component is enabled.
  virtual void OnCreate() {}

  // Whenever it becomes active and enabled.
  virtual void OnEnable() {}

  // Once, before its first update of any kind.
  virtual void Start() {}

  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}

  // While it is active and enabled.
  virtual void OnFocusChanged(bool /*hasFocus*/) {}

  // While it is active and enabled: its object, or one above, has a new parent.
  virtual void OnParentChanged() {}
  virtual void OnLayerChanged() {}

  virtual void OnDisable() {}

  // Only after OnCreate. Everything destroyed along with it is still there.
  virtual void OnDestroy() {}

  // Not available in the constructor.
  SceneObject& Object() const { return *_object; }
  World& GetWorld() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _live; }

  // Removes this component alone, at the end of the frame.
  void Destroy();

  // A task that also stops when the object is deactivated.
  TaskHandle StartRoutine(Task<> routine);

 protected:
  // Seconds since the last frame; the fixed step inside a physics step.
  float DeltaTime() const;
  RandomSource& Random() const;
  Task<> Delay(float seconds) const;
  Task<> NextFrame() const;
  Task<> EndOfFrame() const;

  // A subclass's `Construct` hides its base's. A base class that has one therefore calls
  // `InjectThrough<Base>()` in its constructor; bases are injected first.
  template <class T>
  void InjectThrough() {
    AddInjector(&Inject<decltype(DeclaringClass(&T::Construct))>);
  }

 private:
  friend class SceneObject;
  friend class World;

  using Injector = void (*)(Component&, Resolver&);

  // Which of the per-frame steps the class overrides; the others are never called.
  struct Steps {
    bool fixedUpdate = false;
    bool update = false;
    bool lateUpdate = false;
  };

  template <class T, class... Services>
  static T* DeclaringClass(void (T::*)(Services&...));

  template <class Pointer>
  static void Inject(Component& self, Resolver& resolver) {
    using T = std::remove_pointer_t<Pointer>;
    resolver.Call(static_cast<T&>(self), &T::Construct);
  }

  void AddInjector(Injector injector);

  // Each runs the step that the object's current state calls for, if any.
  void CreateIfActive();
  void RefreshEnabled();

  void RunDestroySteps();
  void StopRoutines();

  SceneObject* _object = nullptr;
  std::vector<Injector> _injectors;
  std::vector<TaskHandle> _routines;
  Steps _steps;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _awaitsStart = false;
  bool _destroyed = false;
};

}  // namespace smithereens
