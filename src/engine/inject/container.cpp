/*
 * Finds, creates and steps services. A request climbs from a container through its parents,
 * TryResolve picks the binding, and InstanceOf runs its `create`, which may come back with
 * requests for constructor arguments. Build has to precede Initialize, because the steps are
 * gathered only from instances that already exist.
 */
#include "engine/inject/container.h"

#include <algorithm>
#include <string>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace smithereens {
namespace {

const Binding::Contract* FindContract(const std::vector<Binding::Contract>& all, TypeId type) {
  const auto found = std::ranges::find(all, type, &Binding::Contract::type);
  return found == all.end() ? nullptr : &*found;
}

}  // namespace

Container::Container(World& world, Container* parent) : _world(world), _parent(parent) {
  // Every container serves itself, so a request in a child finds the child. The world's services
  // are bound only at the root and reached through the parent.
  BindInstance(*this);
  if (parent) return;
  BindInstance(world);
  BindInstance(world.GetScheduler());
  BindInstance(world.Random());
  BindInstance(const_cast<Clock&>(world.GetClock()));  // A Clock has no mutating method.
}

Container::~Container() {
  // Owners are all retired while every service still exists. Services are then freed newest first,
  // since a later one may hold references to those created before it.
  for (const Service& service : _services) {
    if (service.owner) service.owner->Retire();
  }
  while (!_services.empty()) _services.pop_back();
}

void Container::Build() {
  for (Binding& binding : _bindings) {
    if (binding.eager || !binding.steps.empty()) InstanceOf(binding);
  }
}

template <class Step>
std::vector<Step*> Container::Gather() {
  std::vector<Step*> services;
  for (const Binding& binding : _bindings) {
    const Binding::Contract* step = FindContract(binding.steps, TypeOf<Step>());
    // Transient bindings leave `instance` null, so their steps are not run.
    if (step && binding.instance) {
      services.push_back(static_cast<Step*>(step->cast(binding.instance)));
    }
  }
  return services;
}

void Container::Initialize() {
  // Set before the steps run, so that a repeated or nested call does nothing.
  if (std::exchange(_initialized, true)) return;
  for (IInitializable* service : Gather<IInitializable>()) {
    LoggingErrors([service] { service->Initialize(); });
  }
  _tickables = Gather<ITickable>();
}

void Container::Tick() {
  for (ITickable* service : _tickables) LoggingErrors([service] { service->Tick(); });
}

void Container::Dispose() {
  _tickables.clear();
  const std::vector<IDisposable*> disposables = Gather<IDisposable>();
  for (auto each = disposables.rbegin(); each != disposables.rend(); ++each) {
    LoggingErrors([each] { (*each)->Dispose(); });
  }
  const std::vector<ILateDisposable*> late = Gather<ILateDisposable>();
  for (auto each = late.rbegin(); each != late.rend(); ++each) {
    LoggingErrors([each] { (*each)->LateDispose(); });
  }
}

SceneObject& Container::Instantiate(const Template& build, SceneObject* parent) {
  return _world.Instantiate(build, this, parent);
}

void* Container::ResolveType(TypeId type, TypeId consumer) {
  for (Container* container = this; container; container = container->_parent) {
    // The nearest container wins, even if a parent has a binding for this very consumer. A
    // parent's service gets its own arguments from the parent, and so never sees a child's
    // bindings.
    if (void* service = container->TryResolve(type, consumer)) return service;
  }
  if (!consumer) throw Error("Nothing is bound to {}", type->name);
  throw Error("Nothing is bound to {}, which {} needs", type->name, consumer->name);
}

// A binding for this very consumer wins; among equals the latest does.
void* Container::TryResolve(TypeId type, TypeId consumer) {
  Binding* best = nullptr;
  for (Binding& binding : _bindings) {
    if (binding.onlyFor && binding.onlyFor != consumer) continue;
    if (!FindContract(binding.contracts, type)) continue;
    // With a general A, then B for this consumer, then a general C: B replaces A, and C leaves B
    // in place.
    if (!best || binding.onlyFor || !best->onlyFor) best = &binding;
  }
  return best ? FindContract(best->contracts, type)->cast(InstanceOf(*best)) : nullptr;
}

void* Container::InstanceOf(Binding& binding) {
  if (binding.instance) return binding.instance;
  if (binding.creating) {
    std::string chain;
    // If A needs B and B needs A, this reads "A -> B -> A".
    for (const TypeId type : _underway) chain += fmt::format("{} -> ", type->name);
    throw Error("Circular dependency: {}{}", chain, binding.type->name);
  }

  const auto leave = [&] {
    binding.creating = false;
    _underway.pop_back();
  };
  binding.creating = true;
  _underway.push_back(binding.type);
  void* instance = nullptr;
  try {
    instance = binding.create();
  } catch (...) {
    // Clears the marks, so that a later request can try again instead of reporting a false circle.
    leave();
    throw;
  }
  leave();
  if (!binding.transient) binding.instance = instance;
  return instance;
}

SceneObject& Container::InstantiateForBinding(const Template& build) {
  SceneObject& root = Instantiate(build);
  if (!_parent) root.KeepAcrossScenes();
  return root;
}

void Container::ThrowNotInScene(TypeId type) { throw Error("The scene has no {}", type->name); }

}  // namespace smithereens
