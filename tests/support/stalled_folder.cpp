// Mounts an empty file system through libfuse whose root answers attribute queries at once but
// holds a listing back until the test lets it go. libfuse calls the static callbacks on its own
// threads, and they reach the StalledFolder through the private data given to fuse_new. Two flags
// under one mutex carry the exchange: Listed sets _asked, which AwaitListing waits for, then
// sleeps until Release sets _released.
#define FUSE_USE_VERSION 312

#include "support/stalled_folder.h"

#include <fuse.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/base/error.h"

namespace smithereens {

struct StalledFolderCalls {
  static StalledFolder& Folder() {
    return *static_cast<StalledFolder*>(fuse_get_context()->private_data);
  }

  static int Describe(const char* path, struct stat* status, fuse_file_info*) {
    // Only the root exists. libfuse takes errors as negated errno values.
    if (std::strcmp(path, "/") != 0) return -ENOENT;
    *status = {};
    status->st_mode = S_IFDIR | 0755;
    status->st_nlink = 2;
    return 0;
  }

  static int List(const char*, void* entries, fuse_fill_dir_t fill, off_t, fuse_file_info*,
                  fuse_readdir_flags) {
    Folder().Listed();
    fill(entries, ".", nullptr, 0, {});
    fill(entries, "..", nullptr, 0, {});
    return 0;
  }
};

std::unique_ptr<StalledFolder> StalledFolder::Mount(const std::filesystem::path& at,
                                                    std::string& why) {
  if (access("/dev/fuse", R_OK | W_OK) != 0) {
    why = fmt::format("Cannot use /dev/fuse: {}", std::strerror(errno));
    return nullptr;
  }
  std::filesystem::create_directories(at);
  // Unmounted whatever becomes of the test, even once nothing serves the file system.
  const std::string quoted = fmt::format("'{}'", at.string());
  // The janitor is at work before the mount is made, so no moment is left in which a dying test
  // would leave it behind.
  std::unique_ptr<StalledFolder> folder(new StalledFolder(Janitor(
      fmt::format("fusermount3 -u -z {0} 2>/dev/null || umount -l {0} 2>/dev/null", quoted))));
  static const fuse_operations calls{.getattr = StalledFolderCalls::Describe,
                                     .readdir = StalledFolderCalls::List};
  fuse_args arguments = FUSE_ARGS_INIT(0, nullptr);
  fuse_opt_add_arg(&arguments, "stalled");
  folder->_fuse = fuse_new(&arguments, &calls, sizeof calls, folder.get());
  fuse_opt_free_args(&arguments);
  if (!folder->_fuse || fuse_mount(folder->_fuse, at.c_str()) != 0) {
    why = fmt::format("Cannot mount a file system of the test's own at {}", at.string());
    // Set to null, so that the destructor returns early instead of joining a thread that was never
    // started.
    if (folder->_fuse) fuse_destroy(std::exchange(folder->_fuse, nullptr));
    return nullptr;
  }
  folder->_serving = std::thread([fuse = folder->_fuse] {
    fuse_loop_config* config = fuse_loop_cfg_create();
    // Several threads serve the calls, so that attributes are still answered while one thread
    // sleeps in Listed.
    fuse_loop_mt(fuse, config);
    fuse_loop_cfg_destroy(config);
  });
  return folder;
}

StalledFolder::~StalledFolder() {
  if (!_fuse) return;
  // A thread still asleep in Listed would keep the loop from ending, and the join below would then
  // wait for ever. The handle is destroyed last, as the loop uses it until the join.
  Release();
  fuse_exit(_fuse);
  fuse_unmount(_fuse);
  _serving.join();
  fuse_destroy(_fuse);
}

bool StalledFolder::AwaitListing(int patience) {
  std::unique_lock lock(_mutex);
  return _changed.wait_for(lock, std::chrono::milliseconds(patience), [&] { return _asked; });
}

void StalledFolder::Release() {
  {
    const std::scoped_lock lock(_mutex);
    _released = true;
  }
  _changed.notify_all();
}

void StalledFolder::Listed() {
  std::unique_lock lock(_mutex);
  _asked = true;
  _changed.notify_all();
  // _released is never cleared, so listings after the first release pass straight through.
  _changed.wait(lock, [&] { return _released; });
}

}  // namespace smithereens
