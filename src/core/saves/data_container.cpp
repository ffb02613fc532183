#include "core/saves/data_container.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"

namespace smithereens {

namespace {

constexpr std::uintmax_t kMaxFileSize = 8 << 20;  // Ten times a record full of photos.

}  // namespace

DataContainer::DataContainer(FileSystem& files, const Folders& folders, const Clock& clock)
    : _files(files), _clock(clock), _saveLocation(folders.data / "Saves") {}

void DataContainer::Save() {
  for (IPreSaveHook* hook : std::vector(_hooks)) LoggingErrors([hook] { hook->Execute(); });
  if (_registeredSaveable.empty()) return;

  LoggingErrors([this] { _files.CreateFolder(_saveLocation); });
  for (Entry& entry : _registeredSaveable) SaveContainer(entry);
  LoggingErrors([this] { _files.Sync(_saveLocation); });  // Makes the renames last.
}

void DataContainer::AddHook(IPreSaveHook& hook) {
  if (std::ranges::count(_hooks, &hook) > 0)
    return LogError("Try to add hook, which already added!");
  _hooks.push_back(&hook);
}

void DataContainer::RemoveHook(IPreSaveHook& hook) {
  if (std::erase(_hooks, &hook) == 0) LogError("Try to remove hook, which no added!");
}

SaveableBase& DataContainer::Get(TypeId type, Factory make) {
  const auto found = std::ranges::find(_registeredSaveable, type, &Entry::type);
  if (found != _registeredSaveable.end()) return *found->record;

  Entry& entry = _registeredSaveable.emplace_back(Entry{type, make});
  Load(entry);
  return *entry.record;
}

void DataContainer::Load(Entry& entry) {
  ResetToDefaults(entry);
  try {
    if (LoadSaveFile(entry)) return;
  } catch (const std::exception& error) {
    LogError("Cannot read {}: {}", GetContainerPath(entry).string(), error.what());
    entry.fileIsUnreadable = true;
    ResetToDefaults(entry);
  }
  CreateNewSaveFile(entry);
}

void DataContainer::ResetToDefaults(Entry& entry) const {
  entry.record = entry.make();
  entry.record->InitDefaultData(_clock);
}

// False when there is no file.
bool DataContainer::LoadSaveFile(Entry& entry) {
  const std::optional<FileEntry> file = _files.Find(GetContainerPath(entry));
  if (!file) return false;
  if (file->size > kMaxFileSize) throw Error("larger than {} bytes", kMaxFileSize);
  Archive::Read(*entry.record, _files.Read(file->path));
  return true;
}

void DataContainer::CreateNewSaveFile(Entry& entry) {
  LoggingErrors([this] { _files.CreateFolder(_saveLocation); });
  SaveContainer(entry);
}

void DataContainer::SaveContainer(Entry& entry) {
  try {
    if (entry.fileIsUnreadable) SetAside(entry);
    _files.Replace(GetContainerPath(entry), entry.record->SerializeData());
  } catch (const std::exception& error) {
    LogError("Cannot save {}: {}", GetContainerName(entry), error.what());
  }
}

void DataContainer::SetAside(Entry& entry) {
  const std::filesystem::path file = GetContainerPath(entry);
  for (int number = 1; _files.Exists(file); ++number) {
    const std::string kept = fmt::format("{}.unreadable-{}", file.string(), number);
    if (_files.Exists(kept)) continue;
    _files.Rename(file, kept);
    LogWarning("The unreadable file is kept as {}", kept);
  }
  entry.fileIsUnreadable = false;
}

std::filesystem::path DataContainer::GetContainerPath(const Entry& entry) const {
  return _saveLocation / fmt::format("{}{}", GetContainerName(entry), FileExtension);
}

}  // namespace smithereens
