#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "engine/inject/binding.h"
#include "engine/scene/world.h"

namespace smithereens {

// Creates services, hands them to each other and to components, and runs their steps. It sees its
// parent's bindings, and serves itself, the World, its Clock, Scheduler and RandomSource.
class Container final : public Resolver {
 public:
  // Objects created for the bindings of a container without a parent are kept across scenes.
  explicit Container(World& world, Container* parent = nullptr);
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  // A plain class, made with its one constructor, which takes its services by reference.
  template <class T>
  BindingBuilder<T> Bind();

  // Something that outlives the container.
  template <class T>
  BindingBuilder<T> BindInstance(T& instance);

  // A value that the container keeps, such as a configuration.
  template <class T>
  BindingBuilder<T> BindValue(T value);

  // Whatever `make`, given the container, returns as a std::unique_ptr<T>.
  template <class T, class Make>
  BindingBuilder<T> BindFactory(Make make);

  // The object bound to Source, seen as the T that it also is.
  template <class T, class Source>
  BindingBuilder<T> BindThrough();

  // The component T of a new, injected instance of the template.
  template <class T>
  BindingBuilder<T> BindTemplate(Template build);

  // A new component on an object of its own.
  template <class T>
  BindingBuilder<T> BindNewComponent();

  // The first component T in the scene, active or not.
  template <class T>
  BindingBuilder<T> BindFromScene();

  // Creates the eager bindings and those that take steps, in binding order.
  void Build();
  void Initialize();
  void Tick();

  // The dispose steps, then the late ones. The services live on until the container is destroyed.
  void Dispose();

  // A new instance of the template, injected from this container.
  SceneObject& Instantiate(const Template& build, SceneObject* parent = nullptr);

  World& GetWorld() const { return _world; }

 private:
  // Converts to whichever service a constructor's parameter asks for.
  template <class Consumer>
  struct Argument {
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, Consumer>) operator T&() const {
      return container.Resolve<std::remove_cv_t<T>>(TypeOf<Consumer>());
    }

    Container& container;
  };

  struct Service {
    std::shared_ptr<void> object;
    Owner* owner;  // The same object, if it is one.
  };

  template <class T, class... Arguments>
  std::unique_ptr<T> Make();

  template <class T>
  T* Own(std::unique_ptr<T> service);

  template <class T>
  BindingBuilder<T> Add(std::function<void*()> create);

  template <class Step>
  std::vector<Step*> Gather();

  void* ResolveType(TypeId type, TypeId consumer) override;
  void* TryResolve(TypeId type, TypeId consumer);
  void* InstanceOf(Binding& binding);
  SceneObject& InstantiateForBinding(const Template& build);
  [[noreturn]] static void ThrowNotInScene(TypeId type);

  World& _world;
  Container* _parent;
  std::deque<Binding> _bindings;
  std::vector<Service> _services;  // In creation order.
  std::vector<TypeId> _underway;   // What is being created, outermost first.
  std::vector<ITickable*> _tickables;
  bool _initialized = false;
};

template <class T, class... Arguments>
std::unique_ptr<T> Container::Make() {
  if constexpr (std::is_constructible_v<T, Arguments...>) {
    return std::unique_ptr<T>(new T{Arguments{*this}...});  // Braces fix the order.
  } else {
    static_assert(sizeof...(Arguments) < 16, "T is abstract, or has no constructor of references");
    return Make<T, Arguments..., Argument<T>>();
  }
}

template <class T>
T* Container::Own(std::unique_ptr<T> service) {
  T* object = service.get();
  Owner* owner = nullptr;
  if constexpr (std::is_convertible_v<T*, Owner*>) owner = object;
  _services.push_back({std::move(service), owner});
  return object;
}

template <class T>
BindingBuilder<T> Container::Add(std::function<void*()> create) {
  _bindings.push_back({.type = TypeOf<T>(), .create = std::move(create)});
  return BindingBuilder<T>(_bindings.back());
}

template <class T>
BindingBuilder<T> Container::Bind() {
  return Add<T>([this] { return Own(Make<T>()); });
}

template <class T>
BindingBuilder<T> Container::BindInstance(T& instance) {
  return Add<T>([&instance] { return &instance; });
}

template <class T>
BindingBuilder<T> Container::BindValue(T value) {
  return BindInstance(*Own(std::make_unique<T>(std::move(value))));
}

template <class T, class Factory>
BindingBuilder<T> Container::BindFactory(Factory make) {
  return Add<T>([this, make] { return Own<T>(make(*this)); });
}

template <class T, class Source>
BindingBuilder<T> Container::BindThrough() {
  return Add<T>([this] { return &dynamic_cast<T&>(Resolve<Source>(TypeOf<T>())); }).Transient();
}

template <class T>
BindingBuilder<T> Container::BindTemplate(Template build) {
  return Add<T>([this, build] { return &InstantiateForBinding(build).template Get<T>(); });
}

template <class T>
BindingBuilder<T> Container::BindNewComponent() {
  return BindTemplate<T>([](SceneObject& root) {
    root.SetName(std::string(TypeOf<T>()->name));
    root.Add<T>();
  });
}

template <class T>
BindingBuilder<T> Container::BindFromScene() {
  return Add<T>([this] {
    const std::vector<Ref<T>> all = _world.FindAll<T>(Search::IncludeInactive);
    if (all.empty()) ThrowNotInScene(TypeOf<T>());
    return all.front().Get();
  });
}

// Adds one feature's bindings to a container.
using Installer = std::function<void(Container&)>;

}  // namespace smithereens
