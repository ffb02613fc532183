#include "engine/base/workers.h"

namespace smithereens {

Workers::~Workers() {
  std::deque<std::function<void()>> skipped;
  {
    const std::scoped_lock lock(_queue->mutex);
    _queue->isStopping = true;
    skipped.swap(_queue->jobs);
  }
  _queue->posted.notify_all();
}

void Workers::Post(std::function<void()> job) {
  const std::scoped_lock lock(_queue->mutex);
  _queue->jobs.push_back(std::move(job));
  if (_queue->started < _queue->threadCount) {
    ++_queue->started;
    std::thread([queue = _queue] { Serve(queue); }).detach();
  }
  _queue->posted.notify_one();
}

void Workers::Serve(const std::shared_ptr<Queue>& queue) {
  std::unique_lock lock(queue->mutex);
  while (true) {
    queue->posted.wait(lock, [&] { return queue->isStopping || !queue->jobs.empty(); });
    if (queue->isStopping) return;
    std::function<void()> job = std::move(queue->jobs.front());
    queue->jobs.pop_front();
    lock.unlock();
    job();
    job = nullptr;  // With what it holds, such as a result that nobody wants.
    lock.lock();
  }
}

}  // namespace smithereens
