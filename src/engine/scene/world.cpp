/*
 * Runs the frame and owns the objects and systems that live in it. Step goes through the phases in
 * a fixed order, and RunPhase and RunStep first start whatever components are waiting. Objects are
 * built inactive, then validated, injected and activated. Destruction is deferred: doomed objects
 * and components collect in queues, and DestroyDoomed runs all their destroy steps before it frees
 * the first of them.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace smithereens {
namespace {

constexpr float kLongestFrame = 0.1f;  // Seconds.

}  // namespace

World::World(const Clock& clock, std::uint64_t seed)
    : _clock(clock), _scheduler(clock), _random(seed) {}

World::~World() {
  // Objects go while the systems still exist, since their destroy steps may use one.
  DestroyEverything();
  while (!_systems.empty()) {
    // Out of the list first: a system's destructor may look up an older one.
    const std::shared_ptr<void> newest = std::move(_systems.back().system);
    _systems.pop_back();
  }
}

void World::Step(float deltaTime) {
  _deltaTime = std::clamp(deltaTime, 0.f, kLongestFrame);
  _time += _deltaTime;
  ++_frameCount;
  _scheduler.BeginFrame(_deltaTime);

  // No start step yet: a new scene's services are initialised first.
  for (const Phase phase : {Phase::SwapScenes, Phase::Input, Phase::Initialize}) {
    On(phase).RaiseLoggingErrors();
  }
  RunFixedSteps();
  RunPhase(Phase::Interpolate);
  RunPhase(Phase::Tick);
  RunStep(_updates, &Component::Update);
  _scheduler.ResumeWaits();
  RunPhase(Phase::Tweens);
  RunPhase(Phase::Animation);
  RunStep(_lateUpdates, &Component::LateUpdate);
  RunPhase(Phase::CameraRig);
  RunPhase(Phase::Effects);
  RunPhase(Phase::Draw);
  _scheduler.EndFrame();
  DestroyDoomed();
}

void World::SetFocus(bool hasFocus) {
  if (hasFocus == std::exchange(_hasFocus, hasFocus)) return;
  for (const Ref<Component>& component : FindAll<Component>()) {
    if (component && component->_live) LoggingErrors([&] { component->OnFocusChanged(hasFocus); });
  }
}

SceneObject& World::CreateObject(std::string name) {
  SceneObject& object = NewObject(std::move(name), nullptr);
  object.MarkActivity();
  return object;
}

SceneObject& World::Instantiate(const Template& build, Resolver* resolver, SceneObject* parent) {
  SceneObject& root = Build(build, parent);
  try {
    if (resolver) root.Inject(*resolver);
  } catch (...) {
    // It stays under construction and so is never activated; the next DestroyDoomed frees it.
    root.Destroy();
    throw;
  }
  Activate(root);
  return root;
}

SceneObject& World::Build(const Template& build, SceneObject* parent) {
  if (!build) throw Error("Cannot instantiate an empty template");
  SceneObject& root = NewObject({}, parent);
  // Set before the template runs: it holds the whole tree inactive, even under an active parent,
  // so added components wait for Activate.
  root._underConstruction = true;
  try {
    build(root);
    root.ForEachComponent(&Component::Validate);
  } catch (...) {
    root.Destroy();
    throw;
  }
  return root;
}

void World::Activate(SceneObject& built) {
  // Cleared first, since RefreshActivity takes it into account. A root that the template switched
  // off stays inactive, and its components are not created yet.
  built._underConstruction = false;
  built.RefreshActivity();
}

void World::DestroyScene() { DestroyRoots(false); }

void World::DestroyEverything() { DestroyRoots(true); }

SceneObject& World::NewObject(std::string name, SceneObject* parent) {
  SceneObject& object = *_objects.emplace_back(new SceneObject(*this, std::move(name)));
  object._slot = _objects.size() - 1;
  object._parent = parent;
  object.Siblings().push_back(&object);
  return object;
}

void World::RunPhase(Phase phase) {
  RunStartSteps();
  On(phase).RaiseLoggingErrors();
}

void World::RunStartSteps() {
  // By index: a start step may create components, which then start in this same pass.
  for (std::size_t i = 0; i < _awaitingStart.size(); ++i) {
    Component* component = _awaitingStart[i].Get();
    if (!component) continue;
    // Cleared even if the component is not live, since the list is emptied below and its entry
    // goes too.
    component->_awaitsStart = false;
    if (!component->_live) continue;
    component->_started = true;
    if (component->_steps.fixedUpdate) _fixedUpdates.emplace_back(component);
    if (component->_steps.update) _updates.emplace_back(component);
    if (component->_steps.lateUpdate) _lateUpdates.emplace_back(component);
    LoggingErrors([component] { component->Start(); });
  }
  _awaitingStart.clear();
}

void World::RunFixedSteps() {
  RunStartSteps();
  // Time left over is carried to the next frame: 0.05 s pending gives two steps and leaves 0.01 s,
  // so FixedStepShare is then 0.5.
  for (_unsteppedTime += _deltaTime; _unsteppedTime >= kFixedStep; _unsteppedTime -= kFixedStep) {
    _inFixedStep = true;
    RunStep(_fixedUpdates, &Component::FixedUpdate);
    RunPhase(Phase::FixedTweens);
    RunPhase(Phase::Physics);
    _inFixedStep = false;
  }
}

void World::RunStep(std::vector<Ref<Component>>& components, void (Component::*step)()) {
  RunStartSteps();
  std::erase_if(components, [](const Ref<Component>& component) { return !component; });
  for (const Ref<Component>& each : components) {
    // Dead references were just purged and doomed components are freed only after the steps, so
    // Get is not null here. DestroyScene must therefore not be called from a step.
    Component* component = each.Get();
    if (component->_live) LoggingErrors([&] { (component->*step)(); });
  }
}

// A destroy step may make new roots, which must not outlive the services that they were given.
void World::DestroyRoots(bool persistentToo) {
  const auto mustGo = [=](const SceneObject* root) { return persistentToo || !root->_persistent; };
  do {
    for (SceneObject* root : _roots) {
      if (mustGo(root)) root->Destroy();
    }
    DestroyDoomed();
  } while (std::ranges::any_of(_roots, mustGo));
}

// Every destroy step runs before anything is freed, and may doom more.
void World::DestroyDoomed() {
  std::vector<SceneObject*> objects;
  std::vector<Ref<Component>> components;
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    // The queue is swapped for an empty one, so destroy steps can add to it during the loop; the
    // outer loop then takes those.
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) components.emplace_back(component)->RunDestroySteps();
    }
    for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
      if (object) RunDestroySteps(*object, objects);
    }
    // Whatever a destroy step put under a destroyed object goes with it.
    for (const SceneObject* object : objects) {
      for (SceneObject* child : object->_children) child->Destroy();
    }
  }

  for (const Ref<Component>& each : components) {
    Component* component = each.Get();
    if (!component) continue;
    // Remove refuses a created component, and its destroy steps have run by now.
    component->_created = false;
    component->Object().Remove(*component);
  }
  Free(objects);
}

// Parents first, so that a destroy step can still rescue a child by moving it away.
void World::RunDestroySteps(SceneObject& object, std::vector<SceneObject*>& destroyed) {
  // Makes each object run its steps and enter the list once, even if it was doomed both directly
  // and through its parent. Free relies on that, as it deletes by slot.
  if (std::exchange(object._destroyed, true)) return;
  object._doomed = true;
  destroyed.push_back(&object);
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    object._components[i]->RunDestroySteps();
  }
  // From a copy, since a step may move or add children; the check skips one that an earlier step
  // has moved away.
  for (SceneObject* child : std::vector(object._children)) {
    if (child->_parent == &object) RunDestroySteps(*child, destroyed);
  }
}

void World::Free(std::span<SceneObject* const> objects) {
  for (SceneObject* object : objects) {
    for (const auto& component : object->_components) component->Retire();
    // A destroyed parent takes its child list with it, so only a surviving parent or the list of
    // roots is edited. This reads the parents, hence the separate loop for freeing.
    if (!object->_parent || !object->_parent->_destroyed) std::erase(object->Siblings(), object);
  }
  for (const SceneObject* object : objects) {
    const std::size_t slot = object->_slot;
    // The last object fills the gap: freeing slot 2 of 5 moves the one from slot 4 there, and its
    // _slot must follow.
    std::swap(_objects[slot], _objects.back());
    _objects[slot]->_slot = slot;
    _objects.pop_back();
  }
}

void* World::FindSystem(TypeId type) const {
  const auto found = std::ranges::find(_systems, type, &SystemEntry::type);
  return found == _systems.end() ? nullptr : found->system.get();
}

void World::ThrowMissingSystem(TypeId type) { throw Error("The world has no {}", type->name); }

}  // namespace smithereens
