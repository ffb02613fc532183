#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/scheduler.h"
#include "engine/scene/scene_object.h"

namespace smithereens {

inline constexpr float kFrameTime = 1 / 60.f;  // Seconds.
inline constexpr float kFixedStep = 0.02f;     // Seconds.

// The points of a frame at which the engine's systems run, in order.
enum class Phase {
  SwapScenes,
  Input,
  Initialize,  // Then the start steps.
  // Once for each physics step that is due, after the components' FixedUpdate:
  FixedTweens,
  Physics,
  // Once a frame again:
  Interpolate,
  Tick,  // Then the components' Update, then routines and tasks.
  Tweens,
  Animation,  // Then the components' LateUpdate.
  CameraRig,
  Effects,
  Draw,  // Then the end-of-frame waits, then destruction.
  Count,
};

// Owns the scene's objects and the engine's systems, and runs the frame.
class World {
 public:
  explicit World(const Clock& clock, std::uint64_t seed = 0);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // One frame. `deltaTime` is capped, so that a stall does not become a leap.
  void Step(float deltaTime = kFrameTime);
  Event<>& On(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

  // Seconds since the last frame; the fixed step inside a physics step.
  float DeltaTime() const { return _inFixedStep ? kFixedStep : _deltaTime; }
  double Time() const { return _time; }
  long FrameCount() const { return _frameCount; }

  // How far this frame lies between the last physics step and the next, 0..1.
  float FixedStepShare() const { return static_cast<float>(_unsteppedTime / kFixedStep); }

  const Clock& GetClock() const { return _clock; }
  Scheduler& GetScheduler() { return _scheduler; }
  RandomSource& Random() { return _random; }

  // The portrait viewport in pixels. Screen points count from its lower left.
  IVec2 ScreenSize() const { return _screenSize; }
  void SetScreenSize(IVec2 size) { _screenSize = size; }

  // Starts true; only a change is reported. Whoever runs the frames stops while it is false.
  bool HasFocus() const { return _hasFocus; }
  void SetFocus(bool hasFocus);

  // An empty, active root.
  SceneObject& CreateObject(std::string name);

  // Builds the template, validates it, injects it if there is a resolver, and activates it unless
  // the template switched its root off. Under a parent, the root's local pose is the template's.
  SceneObject& Instantiate(const Template& build, Resolver* resolver = nullptr,
                           SceneObject* parent = nullptr);

  // The two halves of Instantiate, for a caller with work to do in between.
  SceneObject& Build(const Template& build, SceneObject* parent = nullptr);
  void Activate(SceneObject& built);

  std::span<SceneObject* const> Roots() const { return _roots; }
  std::size_t ObjectCount() const { return _objects.size(); }

  template <class T>
  std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly);

  // At once, between frames: the objects of the scene, or those kept across scenes as well.
  void DestroyScene();
  void DestroyEverything();

  // The world's one T, which outlives every object. One that can be made from a `World&`, or from
  // nothing, is made on first use; any other must have been added.
  template <class T>
  T& System();

  template <class T, class... Args>
  T& AddSystem(Args&&... args);

 private:
  friend class Component;
  friend class SceneObject;

  struct SystemEntry {
    TypeId type;
    std::shared_ptr<void> system;
  };

  SceneObject& NewObject(std::string name, SceneObject* parent);
  void RunPhase(Phase phase);
  void RunStartSteps();
  void RunFixedSteps();
  void RunStep(std::vector<Ref<Component>>& components, void (Component::*step)());
  void DestroyRoots(bool persistentToo);
  void DestroyDoomed();
  void RunDestroySteps(SceneObject& object, std::vector<SceneObject*>& destroyed);
  void Free(std::span<SceneObject* const> objects);
  void* FindSystem(TypeId type) const;
  [[noreturn]] static void ThrowMissingSystem(TypeId type);

  const Clock& _clock;
  Scheduler _scheduler;
  RandomSource _random;
  std::array<Event<>, static_cast<std::size_t>(Phase::Count)> _phases;
  std::vector<SystemEntry> _systems;

  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::vector<SceneObject*> _roots;
  std::vector<Ref<Component>> _awaitingStart;
  std::vector<Ref<Component>> _fixedUpdates;
  std::vector<Ref<Component>> _updates;
  std::vector<Ref<Component>> _lateUpdates;
  std::vector<Ref<SceneObject>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;

  IVec2 _screenSize{540, 960};
  double _time = 0;
  double _unsteppedTime = 0;
  float _deltaTime = 0;
  long _frameCount = 0;
  bool _inFixedStep = false;
  bool _hasFocus = true;
};

template <class T>
std::vector<Ref<T>> World::FindAll(Search search) {
  std::vector<Ref<T>> all;
  for (SceneObject* root : _roots) {
    if (search == Search::ActiveOnly && !root->IsActive()) continue;
    for (const Ref<T>& found : root->FindAllInChildren<T>(search)) all.push_back(found);
  }
  return all;
}

template <class T>
T& World::System() {
  if (void* found = FindSystem(TypeOf<T>())) return *static_cast<T*>(found);
  if constexpr (std::is_constructible_v<T, World&>) {
    return AddSystem<T>(*this);
  } else if constexpr (std::is_default_constructible_v<T>) {
    return AddSystem<T>();
  } else {
    ThrowMissingSystem(TypeOf<T>());
  }
}

template <class T, class... Args>
T& World::AddSystem(Args&&... args) {
  const auto system = std::make_shared<T>(std::forward<Args>(args)...);
  _systems.push_back({TypeOf<T>(), system});
  return *system;
}

}  // namespace smithereens
