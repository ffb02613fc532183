#include "engine/base/workers.h"

namespace smithereens {

Workers::~Workers() {
  std::deque<std::function<void()>> skipped;
  {
    const std::scoped_lock lock(_mutex);
    _isStopping = true;
    skipped.swap(_jobs);
  }
  _posted.notify_all();
  for (std::thread& thread : _threads) thread.join();
}

void Workers::Post(std::function<void()> job) {
  const std::scoped_lock lock(_mutex);
  _jobs.push_back(std::move(job));
  if (std::ssize(_threads) < _threadCount) _threads.emplace_back([this] { Serve(); });
  _posted.notify_one();
}

void Workers::Serve() {
  std::unique_lock lock(_mutex);
  while (true) {
    _posted.wait(lock, [this] { return _isStopping || !_jobs.empty(); });
    if (_isStopping) return;
    std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    lock.unlock();
    job();
    job = nullptr;  // With what it holds, such as a result that nobody wants.
    lock.lock();
  }
}

}  // namespace smithereens
