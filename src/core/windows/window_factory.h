#pragma once

#include <string_view>

#include "core/windows/window.h"

namespace smithereens {

class IDiFactory;
class IResourceLoader;

// Knows the resource path of each window's template.
class IPathWindowProvider {
 public:
  virtual ~IPathWindowProvider() = default;

  // Throws for a window that has none.
  virtual std::string_view PathOf(TypeId window) const = 0;

  template <class T>
  std::string_view Get() const {
    return PathOf(TypeOf<T>());
  }
};

class IWindowFactory {
 public:
  virtual ~IWindowFactory() = default;

  // A new, injected instance of the window's template.
  virtual Ref<IWindow> CreateWindow(TypeId window) = 0;

  template <class T>
  Ref<IWindow> Create() {
    return CreateWindow(TypeOf<T>());
  }
};

class WindowFactory final : public IWindowFactory {
 public:
  WindowFactory(IDiFactory& factory, IResourceLoader& resources, IPathWindowProvider& paths)
      : _factory(factory), _resources(resources), _paths(paths) {}

  Ref<IWindow> CreateWindow(TypeId window) override;

 private:
  IDiFactory& _factory;
  IResourceLoader& _resources;
  IPathWindowProvider& _paths;
};

}  // namespace smithereens
