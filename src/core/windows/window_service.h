#pragma once

#include <map>
#include <vector>

#include "core/windows/window.h"
#include "engine/base/owner.h"
#include "engine/inject/steps.h"

namespace smithereens {

class IWindowFactory;

// Creates each window at its first show and keeps the stack. Operations that overlap are not
// queued: each hides the top that it finds.
class WindowService {
 public:
  explicit WindowService(IWindowFactory& factory) : _factory(factory) {}

  Task<> Show(TypeId type, IWindowService::Presenter present);
  Task<> HideTopWindow();
  void Dispose();

  // The class of the window on top of the stack; null while it is empty.
  TypeId Top() const { return _openedWindows.empty() ? nullptr : _openedWindows.back(); }

 private:
  Task<> AddWindow(TypeId type);

  // The window, opened to the pointer or closed to it.
  IWindow& TakingInput(TypeId type, bool takesInput) const;

  IWindowFactory& _factory;
  std::map<TypeId, Ref<IWindow>> _loadedWindows;
  std::vector<TypeId> _openedWindows;  // A window may stand in it more than once.
};

// What the game knows as its window service. It owns every operation that it starts.
class WindowServiceDecorator final : public Owner, public IWindowService, public IDisposable {
 public:
  explicit WindowServiceDecorator(WindowService& service) : _service(service) {}

  Task<> ShowWindow(TypeId type, Presenter present) override;
  Task<> HideTopWindow() override;
  void Dispose() override;

  // The class of the window last asked for; null at first.
  TypeId Current() const { return _current; }

  // With Current, whenever a show has completed.
  Event<TypeId> OnShow;

 private:
  Task<> ShowAndAnnounce(TypeId type, Presenter present);
  Task<> CarryThrough(Task<> operation);

  WindowService& _service;
  TypeId _current = nullptr;
};

}  // namespace smithereens
