#include "core/saves/data_container.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"

namespace smithereens {

namespace {

constexpr std::uintmax_t kMaxFileSize = 8 << 20;  // Ten times a record full of photos.

// A save is written whole into the draft folder, which is then renamed to the ready one: from that
// moment on it counts, and its files are moved over the records, now or at the next start.
constexpr char kDraftFolder[] = ".draft";
constexpr char kReadyFolder[] = ".ready";

}  // namespace

DataContainer::DataContainer(FileSystem& files, const Folders& folders, const Clock& clock)
    : _files(files), _clock(clock), _saveLocation(folders.data / "Saves") {
  const std::optional<FileEntry> saves = _files.Find(_saveLocation);
  if (saves && !saves->isFolder) _files.SetAside(_saveLocation);
  if (!saves || !saves->isFolder) return;
  MoveReadyFilesIntoPlace();
  ReadFiles();
}

// A machine's refusal goes on: only what the files hold counts as damage.
void DataContainer::ReadFiles() {
  for (const FileEntry& file : _files.List(_saveLocation)) {
    if (file.path.extension() != FileExtension) continue;
    StoredFile& stored = _storedFiles[file.path.filename()];
    try {
      stored.text = _files.Read(file.path, kMaxFileSize);
    } catch (const DamagedFile& damage) {
      stored.damage = damage.what();
    }
  }
}

void DataContainer::Save() {
  for (IPreSaveHook* hook : std::vector(_hooks)) LoggingErrors([hook] { hook->Execute(); });
  if (_registeredSaveable.empty()) return;

  // A record that cannot be written keeps its old file, and holds back no other.
  std::vector<std::pair<std::string, std::string>> texts;
  std::string failure;
  for (Entry& entry : _registeredSaveable) {
    try {
      texts.emplace_back(GetFileName(entry), entry.record->SerializeData());
    } catch (const std::exception& error) {
      failure = fmt::format("Cannot save {}: {}", GetContainerName(entry), error.what());
      LogError("{}", failure);
    }
  }
  try {
    WriteEveryRecord(texts);
  } catch (const std::exception& error) {
    failure = fmt::format("Cannot save: {}", error.what());
    LogError("{}", failure);
    try {
      _files.Remove(_saveLocation / kDraftFolder);
    } catch (const std::exception&) {
      // The next save clears it.
    }
  }
  if (!failure.empty()) OnSaveFailed(failure);
}

void DataContainer::WriteEveryRecord(
    const std::vector<std::pair<std::string, std::string>>& texts) {
  _files.MakeFolder(_saveLocation);
  MoveReadyFilesIntoPlace();
  for (Entry& entry : _registeredSaveable) {
    if (entry.fileIsUnreadable) SetAside(entry);
  }

  const std::filesystem::path draft = _saveLocation / kDraftFolder;
  if (_files.Exists(draft)) _files.Remove(draft);
  _files.CreateFolder(draft);
  for (const auto& [name, text] : texts) _files.Create(draft / name, text);
  _files.SyncFolder(draft);
  _files.Rename(draft, _saveLocation / kReadyFolder);
  _files.SyncFolder(_saveLocation);
  MoveReadyFilesIntoPlace();
}

void DataContainer::MoveReadyFilesIntoPlace() {
  const std::filesystem::path ready = _saveLocation / kReadyFolder;
  const std::optional<FileEntry> found = _files.Find(ready);
  if (!found) return;
  if (!found->isFolder) {
    _files.SetAside(ready);  // Not one that a save made.
    return;
  }
  for (const FileEntry& file : _files.List(ready)) {
    const std::filesystem::path record = _saveLocation / file.path.filename();
    _files.MakeWayForFile(record);
    _files.Rename(file.path, record);
  }
  _files.SyncFolder(_saveLocation);
  _files.Remove(ready);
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
    LogError("{}", error.what());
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
  const auto stored = _storedFiles.extract(GetFileName(entry));
  if (stored.empty()) return false;
  const StoredFile& file = stored.mapped();
  if (!file.damage.empty()) throw Error("{}", file.damage);
  const std::string path = GetContainerPath(entry).string();
  std::vector<std::string> ignored;
  try {
    ignored = Archive::Read(*entry.record, file.text);
  } catch (const Error& error) {
    throw Error("Cannot read {}: {}", path, error.what());
  }
  for (const std::string& member : ignored) LogWarning("{} keeps a default: {}", path, member);
  return true;
}

void DataContainer::CreateNewSaveFile(Entry& entry) {
  LoggingErrors([this] { _files.MakeFolder(_saveLocation); });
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
  if (_files.Exists(GetContainerPath(entry))) _files.SetAside(GetContainerPath(entry));
  entry.fileIsUnreadable = false;
}

std::filesystem::path DataContainer::GetContainerPath(const Entry& entry) const {
  return _saveLocation / GetFileName(entry);
}

std::string DataContainer::GetFileName(const Entry& entry) {
  return fmt::format("{}{}", GetContainerName(entry), FileExtension);
}

}  // namespace smithereens
