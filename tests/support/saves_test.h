#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "core/saves/data_container.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"
#include "support/faulty_file_system.h"

namespace smithereens {

// Runs of the save container on a folder of its own.
class SavesTest : public testing::Test {
 protected:
  // A new run on the same folder.
  DataContainer& Start() { return _container.emplace(files, folders, clock); }

  std::filesystem::path PathOf(const std::string& name) const {
    return folders.data / "Saves" / name;
  }
  std::string Text(const std::string& record) { return files.Read(PathOf(record + ".sav")); }

  void Put(const std::string& record, std::string_view text) {
    files.CreateFolder(PathOf(""));
    files.Write(PathOf(record + ".sav"), text);
  }

  // The text of each record file, by name.
  std::map<std::string, std::string> Records() {
    std::map<std::string, std::string> texts;
    for (const FileEntry& file : files.List(PathOf(""))) {
      if (file.path.extension() == DataContainer::FileExtension)
        texts[file.path.filename()] = files.Read(file.path);
    }
    return texts;
  }

  LogCapture log;
  TemporaryFolder folder;
  Folders folders{.data = folder.Path()};
  FaultyFileSystem files;
  VirtualClock clock;

 private:
  std::optional<DataContainer> _container;
};

}  // namespace smithereens
