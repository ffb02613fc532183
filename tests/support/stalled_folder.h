#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "support/session.h"

struct fuse;

namespace smithereens {

// An empty folder, mounted at a path of the test's as a file system of the test's own, whose
// listing waits until the test releases it, as a share that stopped answering does. Everything
// else about it answers at once. It is unmounted when this is dropped, or when the test's process
// dies, however it dies.
class StalledFolder {
 public:
  // None where the machine cannot mount one, with the reason.
  static std::unique_ptr<StalledFolder> Mount(const std::filesystem::path& at, std::string& why);
  ~StalledFolder();  // Releases the listing first.
  StalledFolder(const StalledFolder&) = delete;
  StalledFolder& operator=(const StalledFolder&) = delete;

  // Whether a listing has been asked for, waiting up to `patience` milliseconds for one.
  bool AwaitListing(int patience);
  bool IsListed() { return AwaitListing(0); }
  void Release();

 private:
  friend struct StalledFolderCalls;

  explicit StalledFolder(Janitor janitor) : _janitor(std::move(janitor)) {}

  // On one of the file system's threads, as a listing comes: waits until it is released.
  void Listed();

  std::optional<Janitor> _janitor;
  fuse* _fuse = nullptr;
  std::thread _serving;
  std::mutex _mutex;  // For what follows, which the file system's threads change.
  std::condition_variable _changed;
  bool _asked = false;
  bool _released = false;
};

}  // namespace smithereens
