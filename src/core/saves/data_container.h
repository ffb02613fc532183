#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/saveable.h"
#include "engine/base/event.h"

namespace smithereens {

class FileSystem;
struct Folders;

// Brings a record up to date just before every save.
class IPreSaveHook {
 public:
  virtual ~IPreSaveHook() = default;
  virtual void Execute() = 0;
};

// One reason why a save kept nothing: a line for the player, and what it comes of, which says what
// the player can do about it.
struct SaveFailure {
  enum class Source {
    Record,           // A record that cannot be turned into text: the game's own fault.
    FullDisk,         // No room for more bytes, or for more files.
    Quota,            // The player's share of the disk is used up.
    FileSizeLimit,    // A limit on the size of a file that the game may write.
    OpenFiles,        // The game has as many files open as it may.
    SystemOpenFiles,  // The whole system has.
    ReadOnlyDisk,
    Permissions,
    FolderMoved,  // The folder that the game holds was moved or replaced while it ran.
    Other,
  };

  std::string cause;
  Source source = Source::Other;
};

// Keeps the one live instance of each saved record, and its file. Nothing the machine does to the
// files costs progress: a save writes every record or none, damaged content is set aside and its
// record starts clean, and a file that the machine will not let the game read stops the start.
class DataContainer {
 public:
  static constexpr std::string_view FileExtension = ".sav";
  static constexpr std::size_t kLongestRecordName = 24;  // Characters of a record's class name.

  // Checks that the folders have room for the longest path that the game writes, finishes a save
  // that a crash cut short, then reads every record's file. Throws, naming the folder or the file
  // and the reason, when the machine refuses that, before any record is written.
  DataContainer(FileSystem& files, const Folders& folders, const Clock& clock);
  ~DataContainer();
  DataContainer(const DataContainer&) = delete;
  DataContainer& operator=(const DataContainer&) = delete;

  // Loads the record at its first request. It then stays where it is for the whole run.
  template <std::derived_from<SaveableBase> T>
  T& Get() {
    const auto make = []() -> std::unique_ptr<SaveableBase> { return std::make_unique<T>(); };
    return static_cast<T&>(Get(TypeOf<T>(), make));
  }

  // Runs the hooks, then writes every loaded record, all of them or none. A failure before the set
  // counts is logged and raises OnSaveFailed, and the next save writes them all again; one after
  // that is only logged, since the next save or start finishes the move.
  void Save();

  void AddHook(IPreSaveHook& hook);
  void RemoveHook(IPreSaveHook& hook);
  void ClearHooks() { _hooks.clear(); }

  const std::filesystem::path& SaveLocation() const { return _saveLocation; }

  // Why a save kept nothing, one cause a line.
  Event<const std::vector<SaveFailure>&> OnSaveFailed;

 private:
  using Factory = std::unique_ptr<SaveableBase> (*)();

  struct Entry {
    TypeId type;
    Factory make;
    std::unique_ptr<SaveableBase> record;
    bool fileIsUnreadable = false;  // And not yet set aside, so it must not be written over.
  };

  // A record's file as the start found it: its text, or why it is damaged.
  struct StoredFile {
    std::string text;
    std::string damage;
  };

  void ReadFiles();
  SaveableBase& Get(TypeId type, Factory make);
  void Load(Entry& entry);
  void ResetToDefaults(Entry& entry) const;
  bool LoadSaveFile(Entry& entry);
  void CreateNewSaveFile(Entry& entry);
  void SaveContainer(Entry& entry);
  void WriteEveryRecord(const std::vector<std::pair<std::string, std::string>>& texts);
  void CheckWhole(const std::filesystem::path& ready,
                  const std::vector<std::pair<std::string, std::string>>& texts);
  void MoveReadyFilesIntoPlace();
  void SetAside(Entry& entry);
  std::filesystem::path GetContainerPath(const Entry& entry) const;
  static std::string GetFileName(const Entry& entry);
  static std::string_view GetContainerName(const Entry& entry) { return entry.type->name; }

  FileSystem& _files;
  const Clock& _clock;
  std::filesystem::path _saveLocation;
  bool _holdsSaveLocation = false;  // The folder that a link at the save folder's name led to.
  std::map<std::string, StoredFile> _storedFiles;  // By file name, until their records load.
  std::vector<Entry> _registeredSaveable;
  std::vector<IPreSaveHook*> _hooks;
};

}  // namespace smithereens
