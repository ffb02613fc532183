#pragma once

#include "core/saves/data_container.h"
#include "engine/inject/steps.h"
#include "engine/platform/host/stop_signals.h"
#include "engine/scene/component.h"

namespace smithereens {

class Container;
class Device;

// Where services register their hooks, which end with the application's container.
class PreSaveHooksManager final : public IDisposable {
 public:
  explicit PreSaveHooksManager(DataContainer& container) : _container(container) {}

  void AddHook(IPreSaveHook& hook) { _container.AddHook(hook); }
  void RemoveHook(IPreSaveHook& hook) { _container.RemoveHook(hook); }
  void Dispose() override { _container.ClearHooks(); }

 private:
  DataContainer& _container;
};

// Saves when the game loses focus and when it shuts down, which is before the hooks are cleared,
// and when a stop comes that the window's loop cannot end in order (OnStuckStop).
class DataIntegration final : public Component {
 public:
  void Construct(DataContainer& container) {
    _container = &container;
    _stuckStop = OnStuckStop().Subscribe([this] { _container->Save(); });
  }

  void OnFocusChanged(bool hasFocus) override {
    if (!hasFocus) _container->Save();
  }

  void OnDestroy() override { _container->Save(); }

 private:
  DataContainer* _container = nullptr;
  Subscription _stuckStop;
};

// Tells the player, the first time in a run that a save fails, what failed and what to do about it.
// Every later save point tries again.
class SaveFailureAlert {
 public:
  SaveFailureAlert(DataContainer& container, Device& device);

 private:
  Subscription _failure;
  bool _told = false;
};

void SaveSystemInstaller(Container& container);

}  // namespace smithereens
