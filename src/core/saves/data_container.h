#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "core/saves/saveable.h"

namespace smithereens {

class FileSystem;
struct Folders;

// Brings a record up to date just before every save.
class IPreSaveHook {
 public:
  virtual ~IPreSaveHook() = default;
  virtual void Execute() = 0;
};

// Keeps the one live instance of each saved record, and its file. No trouble with a file stops the
// game or costs a record: a file is replaced whole or not at all, and an unreadable one is kept.
class DataContainer {
 public:
  static constexpr std::string_view FileExtension = ".sav";

  DataContainer(FileSystem& files, const Folders& folders, const Clock& clock);

  // Loads the record at its first request. It then stays where it is for the whole run.
  template <std::derived_from<SaveableBase> T>
  T& Get() {
    const auto make = []() -> std::unique_ptr<SaveableBase> { return std::make_unique<T>(); };
    return static_cast<T&>(Get(TypeOf<T>(), make));
  }

  // Runs the hooks, then writes every loaded record. A record that fails is logged.
  void Save();

  void AddHook(IPreSaveHook& hook);
  void RemoveHook(IPreSaveHook& hook);
  void ClearHooks() { _hooks.clear(); }

  const std::filesystem::path& SaveLocation() const { return _saveLocation; }

 private:
  using Factory = std::unique_ptr<SaveableBase> (*)();

  struct Entry {
    TypeId type;
    Factory make;
    std::unique_ptr<SaveableBase> record;
    bool fileIsUnreadable = false;  // And not yet set aside, so it must not be written over.
  };

  SaveableBase& Get(TypeId type, Factory make);
  void Load(Entry& entry);
  void ResetToDefaults(Entry& entry) const;
  bool LoadSaveFile(Entry& entry);
  void CreateNewSaveFile(Entry& entry);
  void SaveContainer(Entry& entry);
  void SetAside(Entry& entry);
  std::filesystem::path GetContainerPath(const Entry& entry) const;
  static std::string_view GetContainerName(const Entry& entry) { return entry.type->name; }

  FileSystem& _files;
  const Clock& _clock;
  std::filesystem::path _saveLocation;
  std::vector<Entry> _registeredSaveable;
  std::vector<IPreSaveHook*> _hooks;
};

}  // namespace smithereens
