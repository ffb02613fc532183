/*
 * Takes a component through creation, enabling, disabling and destruction, and stops its routines
 * when its object is deactivated. RefreshEnabled compares the state that should hold with the last
 * one announced, so calling it again without a change runs no step.
 */
#include "engine/scene/component.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace smithereens {

World& Component::GetWorld() const { return _object->GetWorld(); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshEnabled();
}

void Component::Destroy() { GetWorld()._doomedComponents.emplace_back(this); }

TaskHandle Component::StartRoutine(Task<> routine) {
  // Drops finished routines, so the list does not grow with each start.
  std::erase_if(_routines, [](const TaskHandle& each) { return !each.IsRunning(); });
  TaskHandle handle = Spawn(std::move(routine));
  // Before creation the object may not be active yet, so the routine is left running.
  if (_created && !_object->IsActive()) handle.Stop();
  return _routines.emplace_back(handle);
}

void Component::StopRoutines() {
  // Empties the member first, so the loop walks a list that a stopping routine cannot change.
  for (TaskHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

float Component::DeltaTime() const { return GetWorld().DeltaTime(); }
RandomSource& Component::Random() const { return GetWorld().Random(); }
Task<> Component::Delay(float seconds) const { return GetWorld().GetScheduler().Delay(seconds); }
Task<> Component::NextFrame() const { return GetWorld().GetScheduler().NextFrame(); }
Task<> Component::EndOfFrame() const { return GetWorld().GetScheduler().EndOfFrame(); }

void Component::AddInjector(Injector injector) {
  if (std::ranges::find(_injectors, injector) == _injectors.end()) _injectors.push_back(injector);
}

void Component::CreateIfActive() {
  if (_created || _destroyed || !_object->IsActive()) return;
  // Set before the call, so that OnCreate cannot be entered twice.
  _created = true;
  LoggingErrors([this] { OnCreate(); });
}

void Component::RefreshEnabled() {
  if (!_created) return;
  if (!_object->IsActive()) StopRoutines();
  const bool live = _enabled && !_destroyed && _object->IsActive();
  // `_live` changes before the step runs, so a nested call sees the new state.
  if (live == std::exchange(_live, live)) return;
  // Being switched off and on while waiting does not queue it twice.
  if (live && !_started && !std::exchange(_awaitsStart, true)) {
    GetWorld()._awaitingStart.emplace_back(this);
  }
  LoggingErrors([&] { live ? OnEnable() : OnDisable(); });
}

void Component::RunDestroySteps() {
  if (std::exchange(_destroyed, true)) return;
  // With `_destroyed` set this can only switch off, so OnDisable comes before OnDestroy.
  RefreshEnabled();
  if (_created) LoggingErrors([this] { OnDestroy(); });
}

}  // namespace smithereens
