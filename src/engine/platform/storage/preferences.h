#pragma once

#include <map>
#include <string>

#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"

namespace smithereens {

// The device's key-value store: one small file in the data folder, replaced at every change. A
// damaged file is set aside and the store starts empty; a value that is not a whole number keeps
// its default and the others are read. A value that cannot be written still holds for this run. A
// file that the machine will not let it read stops it, naming the file and the reason.
class Preferences {
 public:
  Preferences(FileSystem& files, const Folders& folders);

  bool HasKey(const std::string& key) const { return _values.contains(key); }
  int GetInt(const std::string& key, int fallback = 0) const;
  void SetInt(const std::string& key, int value);

 private:
  void Read();
  void SetAsideUnreadable();

  FileSystem& _files;
  std::filesystem::path _file;
  std::map<std::string, int> _values;
  bool _fileIsUnreadable = false;  // And not yet set aside, so it must not be written over.
};

}  // namespace smithereens
