#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace smithereens {

// What a job on a worker thread hands back. Copies share it. Once the last has gone, nobody waits
// for the job: it is skipped if it has not started, and its result is freed when it ends.
template <class T>
class Work {
 public:
  bool IsDone() const {
    return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  void Wait() const { _result.wait(); }

  // Waits until it is done; throws what the job threw.
  const T& Result() const { return _result.get(); }

 private:
  friend class Workers;

  Work(std::shared_future<T> result, std::shared_ptr<const bool> wanted)
      : _result(std::move(result)), _wanted(std::move(wanted)) {}

  std::shared_future<T> _result;
  std::shared_ptr<const bool> _wanted;  // The job sees through a weak pointer whether it still is.
};

// A few threads, made as they are first needed, that run jobs in the order they are given. At
// most that many jobs run at once; the others wait their turn. A job may wait for ever on what it
// reads, such as a share that stopped answering, so nothing waits for one that has started: a job
// uses only what it holds, or what outlives the game.
class Workers {
 public:
  explicit Workers(int threads) : _queue(std::make_shared<Queue>(threads)) {}
  // Skips the jobs that have not started, and leaves those that have to end by themselves.
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  template <class T>
  Work<T> Start(std::function<T()> job) {
    const auto wanted = std::make_shared<const bool>(true);
    const auto promise = std::make_shared<std::promise<T>>();
    Work<T> work(promise->get_future().share(), wanted);
    Post([job = std::move(job), promise, wanted = std::weak_ptr(wanted)] {
      if (wanted.expired()) return;
      try {
        promise->set_value(job());
      } catch (...) {
        promise->set_exception(std::current_exception());
      }
    });
    return work;
  }

 private:
  // Shared with the threads, which may outlast the workers.
  struct Queue {
    explicit Queue(int threads) : threadCount(threads) {}

    const int threadCount;
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> jobs;
    bool isStopping = false;
    std::vector<bool> busy;  // Whether each thread runs a job.
  };

  void Post(std::function<void()> job);
  static void Serve(const std::shared_ptr<Queue>& queue, std::size_t slot);

  std::shared_ptr<Queue> _queue;
  std::vector<std::thread> _threads;  // Each ends once the workers have gone and its job is done.
};

}  // namespace smithereens
