#pragma once

#include <functional>

#include "engine/base/error.h"
#include "engine/base/task.h"

namespace smithereens {

// One full-screen page of the UI. The window service calls these; the tasks end with the animation.
class IWindow {
 public:
  virtual ~IWindow() = default;

  virtual Task<> Show() = 0;
  virtual Task<> Hide() = 0;
  virtual void Close() = 0;
  virtual void Dispose() = 0;

  // Off from the start of a hide to the start of the next show.
  virtual void SetTakesInput(bool takesInput) = 0;
};

// A window that can be shown with data; one window may take several kinds.
template <class TData>
class IDataWindow : public virtual IWindow {
 public:
  using IWindow::Show;
  virtual Task<> Show(TData data) = 0;
};

// The stack of windows. The service carries every operation through, whatever becomes of the task
// it returns: await that, or Spawn it. The window's class need only be declared.
class IWindowService {
 public:
  using Presenter = std::function<Task<>(IWindow&)>;

  virtual ~IWindowService() = default;

  // Hides the top window, which stays on the stack, then shows T and pushes it.
  template <class T>
  Task<> Show() {
    return ShowWindow(TypeOf<T>(), [](IWindow& window) { return window.Show(); });
  }

  template <class T, class TData>
  Task<> Show(TData data) {
    return ShowWindow(TypeOf<T>(), [data](IWindow& window) {
      auto* taker = dynamic_cast<IDataWindow<TData>*>(&window);
      if (!taker) throw Error("{} does not take {}", TypeOf<T>()->name, TypeOf<TData>()->name);
      return taker->Show(data);
    });
  }

  // Pops and hides the top window, then shows the one below.
  virtual Task<> HideTopWindow() = 0;

  virtual Task<> ShowWindow(TypeId type, Presenter present) = 0;
};

}  // namespace smithereens
