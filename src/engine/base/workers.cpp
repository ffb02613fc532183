#include "engine/base/workers.h"

namespace smithereens {

Workers::~Workers() {
  std::deque<std::function<void()>> skipped;
  std::vector<bool> busy;
  {
    const std::scoped_lock lock(_queue->mutex);
    _queue->isStopping = true;
    skipped.swap(_queue->jobs);
    busy = _queue->busy;
  }
  _queue->posted.notify_all();
  // One that waits for a job ends at once, and is waited for, so that nothing of it is left to
  // end as the process does.
  for (std::size_t slot = 0; slot < _threads.size(); ++slot) {
    busy[slot] ? _threads[slot].detach() : _threads[slot].join();
  }
}

void Workers::Post(std::function<void()> job) {
  const std::scoped_lock lock(_queue->mutex);
  _queue->jobs.push_back(std::move(job));
  if (std::ssize(_threads) < _queue->threadCount) {
    _queue->busy.push_back(false);
    _threads.emplace_back([queue = _queue, slot = _threads.size()] { Serve(queue, slot); });
  }
  _queue->posted.notify_one();
}

void Workers::Serve(const std::shared_ptr<Queue>& queue, std::size_t slot) {
  std::unique_lock lock(queue->mutex);
  while (true) {
    queue->posted.wait(lock, [&] { return queue->isStopping || !queue->jobs.empty(); });
    if (queue->isStopping) return;
    std::function<void()> job = std::move(queue->jobs.front());
    queue->jobs.pop_front();
    queue->busy[slot] = true;
    lock.unlock();
    job();
    job = nullptr;  // With what it holds, such as a result that nobody wants.
    lock.lock();
    queue->busy[slot] = false;
  }
}

}  // namespace smithereens
