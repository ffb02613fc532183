#pragma once

#include <deque>
#include <filesystem>
#include <optional>

#include "engine/base/scheduler.h"
#include "engine/render/texture.h"

namespace smithereens {

// Small copies of picture files, made on the scheduler's worker threads. The latest are kept.
class Thumbnails {
 public:
  explicit Thumbnails(Scheduler& scheduler) : _scheduler(scheduler) {}

  // Empty until it is ready, so ask again every frame; then no texture if the file is unreadable.
  // Work starts in the order of asking. On a clock that stops for work, it is ready when asked.
  std::optional<Texture> Find(const std::filesystem::path& file);

  // Drops all that are ready, and waits for none.
  void Forget();

 private:
  struct Entry {
    bool IsReady() const { return picture.IsDone(); }

    std::filesystem::path file;
    Work<Texture> picture;
  };

  // Starts work on the file unless every worker is busy.
  Entry* Request(const std::filesystem::path& file);

  Scheduler& _scheduler;
  std::deque<Entry> _entries;  // Oldest first.
};

}  // namespace smithereens
