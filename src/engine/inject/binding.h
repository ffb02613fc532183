#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/base/type_id.h"
#include "engine/inject/steps.h"

namespace smithereens {

// One row of a container, with its type erased.
struct Binding {
  struct Contract {
    TypeId type;
    void* (*cast)(void* instance);
  };

  TypeId type = nullptr;
  std::function<void*()> create;
  std::vector<Contract> contracts;  // What it can be asked for as.
  std::vector<Contract> steps;      // Which of the container's steps it takes.
  TypeId onlyFor = nullptr;
  bool eager = false;
  bool transient = false;
  bool creating = false;
  void* instance = nullptr;
};

// Refines a binding of T, which starts out as: itself only, single, lazy, no steps.
template <class T>
class BindingBuilder {
 public:
  explicit BindingBuilder(Binding& binding) : _binding(binding) { As<T>(); }

  // Asked for as these types only.
  template <class... Contracts>
  BindingBuilder& As() {
    _binding.contracts = {ContractOf<Contracts>()...};
    return *this;
  }

  // Asked for as these types too.
  template <class... Contracts>
  BindingBuilder& AlsoAs() {
    (_binding.contracts.push_back(ContractOf<Contracts>()), ...);
    return *this;
  }

  // The container runs whichever steps T implements, and so creates it when it is built.
  BindingBuilder& WithSteps() {
    AddStep<IInitializable>();
    AddStep<ITickable>();
    AddStep<IDisposable>();
    AddStep<ILateDisposable>();
    return *this;
  }

  // Created when the container is built, not at the first request.
  BindingBuilder& Eager() {
    _binding.eager = true;
    return *this;
  }

  // A new instance for every request. The container still owns them all.
  BindingBuilder& Transient() {
    _binding.transient = true;
    return *this;
  }

  // Only `Consumer` sees this binding, and prefers it to a general one.
  template <class Consumer>
  BindingBuilder& OnlyFor() {
    _binding.onlyFor = TypeOf<Consumer>();
    return *this;
  }

 private:
  template <class Contract>
  static Binding::Contract ContractOf() {
    return {TypeOf<Contract>(), [](void* instance) -> void* {
              Contract* contract = static_cast<T*>(instance);
              return contract;
            }};
  }

  template <class Step>
  void AddStep() {
    if constexpr (std::is_base_of_v<Step, T>) _binding.steps.push_back(ContractOf<Step>());
  }

  Binding& _binding;
};

}  // namespace smithereens
