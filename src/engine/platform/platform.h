#pragma once

#include "engine/platform/device/device.h"
#include "engine/platform/device/haptics.h"
#include "engine/platform/device/http_client.h"
#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"
#include "engine/platform/storage/preferences.h"

namespace smithereens {

class Container;

// What the game asks of the loop that runs it. The host reads it every frame.
struct PerformanceSettings {
  int vSyncCount = 1;             // Display refreshes that a frame waits for; 0 is off.
  int targetFrameRate = 0;        // Frames a second; 0 leaves the pace to the display.
  bool multiTouchEnabled = true;  // Whether a new touch takes the finger over from a held one.
};

// Everything outside the game that the game may use.
struct Platform {
  // Binds each under its type here, but for the clock, which a container has from its world.
  void BindInto(Container& container) const;

  const Clock& clock;
  Folders& folders;
  FileSystem& files;
  Preferences& preferences;
  HttpClient& http;
  Haptics& haptics;
  Device& device;
  PerformanceSettings& performance;
};

// One back-end for each part of the platform, holding the lock on its data folder.
template <class ClockType, class Files, class Http, class Motor, class DeviceType>
struct Backends {
  explicit Backends(Folders where) : folders(std::move(where)) {}

  operator Platform() {
    return {clock, folders, files, preferences, http, haptics, device, performance};
  }

  Folders folders;
  DataFolderLock lock{folders.data};
  ClockType clock;
  Files files{lock};
  Preferences preferences{files, folders};
  Http http;
  Motor haptics;
  DeviceType device;
  PerformanceSettings performance;
};

// The machine that the game runs on.
using SystemPlatform =
    Backends<SystemClock, DiskFileSystem, CurlHttpClient, RumbleHaptics, SystemDevice>;

// Touches nothing but its data folder, and lets a test set and see everything. Files is
// DiskFileSystem, or a test's stand-in built, as it is, on the lock.
template <class Files>
using NullPlatformOn =
    Backends<VirtualClock, Files, CannedHttpClient, RecordingHaptics, RecordingDevice>;
using NullPlatform = NullPlatformOn<DiskFileSystem>;

// The folders of a NullPlatform: the Pictures folder is "Pictures" inside the data folder.
Folders SelfContainedFolders(const std::filesystem::path& data);

}  // namespace smithereens
