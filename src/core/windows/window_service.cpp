/*
 * Keeps a stack of window classes over a map of their instances, which are reused from show to
 * show. The decorator starts each operation of the inner service on its own, and Relay hands the
 * outcome to the task that the caller holds.
 */
#include "core/windows/window_service.h"

#include <utility>

#include "core/windows/window_factory.h"

namespace smithereens {

namespace {

// An error that nobody waits for any more is thrown on, and so logged.
Task<> Relay(Task<> operation, TaskSource<> outcome) {
  try {
    co_await operation;
    outcome.Complete();
  } catch (...) {
    if (!outcome.IsAwaited()) throw;
    outcome.Fail(std::current_exception());
  }
}

}  // namespace

Task<> WindowService::Show(TypeId type, IWindowService::Presenter present) {
  co_await AddWindow(type);
  co_await present(TakingInput(type, true));
  // Pushed only after presenting, so a presenter that throws adds nothing to the stack.
  _openedWindows.push_back(type);
}

Task<> WindowService::HideTopWindow() {
  if (const TypeId top = Top()) {
    // Popped before the wait, so a call made during the hide already finds the window below on
    // top.
    _openedWindows.pop_back();
    co_await TakingInput(top, false).Hide();
  }
  // The window below returns through the plain Show, without any data it was first shown with.
  if (Top()) co_await TakingInput(Top(), true).Show();
}

void WindowService::Dispose() {
  _openedWindows.clear();
  // The map is emptied before the first window is disposed, so the loop walks a private copy.
  for (const auto& [type, window] : std::exchange(_loadedWindows, {})) {
    if (window) window->Dispose();
  }
}

Task<> WindowService::AddWindow(TypeId type) {
  if (Top()) co_await TakingInput(Top(), false).Hide();
  if (!_loadedWindows.contains(type)) _loadedWindows.emplace(type, _factory.CreateWindow(type));
}

IWindow& WindowService::TakingInput(TypeId type, bool takesInput) const {
  IWindow& window = *_loadedWindows.at(type);
  window.SetTakesInput(takesInput);
  return window;
}

Task<> WindowServiceDecorator::ShowWindow(TypeId type, Presenter present) {
  _current = type;
  return CarryThrough(ShowAndAnnounce(type, std::move(present)));
}

Task<> WindowServiceDecorator::HideTopWindow() { return CarryThrough(_service.HideTopWindow()); }

void WindowServiceDecorator::Dispose() {
  Retire();  // Or a hide that ends as its window goes would open the next one in a closing scene.
  _service.Dispose();
}

Task<> WindowServiceDecorator::ShowAndAnnounce(TypeId type, Presenter present) {
  co_await _service.Show(type, std::move(present));
  OnShow(_current);
}

Task<> WindowServiceDecorator::CarryThrough(Task<> operation) {
  TaskSource<> outcome;
  // The task must be taken before the source is moved into the relay.
  Task<> task = outcome.GetTask();
  Spawn(Relay(std::move(operation), std::move(outcome)));
  return task;
}

}  // namespace smithereens
