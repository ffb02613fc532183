/*
 * Keeps an owner's subscriptions and unfinished tasks, clearing out ended ones as new ones are
 * added, and ends them all when it retires.
 */
#include "engine/base/owner.h"

#include <utility>

namespace smithereens {

void Owner::Keep(Subscription subscription) {
  std::erase_if(_subscriptions, [](const Subscription& each) { return !each.IsActive(); });
  _subscriptions.push_back(std::move(subscription));
}

void Owner::Retire() {
  EndLifetime();
  _subscriptions.clear();
  // The list is emptied before the walk, so stopping a task can't alter what is being walked.
  for (const auto& task : std::exchange(_tasks, {})) task->Stop();
}

TaskHandle Owner::Adopt(std::shared_ptr<detail::TaskState> task) {
  task->Disown();
  if (task->IsDone()) return {};
  std::erase_if(_tasks, [](const auto& each) { return each->IsDone(); });
  return TaskHandle(_tasks.emplace_back(std::move(task)));
}

}  // namespace smithereens
