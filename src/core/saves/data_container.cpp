#include "core/saves/data_container.h"

#include <algorithm>
#include <cerrno>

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

constexpr char kSaveFolder[] = "Saves";

// The longest name that the game writes in the save folder: a record's file set aside, with room
// for thousands of them. Every other path that it writes in the data folder is shorter than that
// name in the save folder.
constexpr std::size_t kLongestName =
    DataContainer::kLongestRecordName + std::string_view(".sav.unreadable-9999").size();

// Creates and removes a file of a name that long in the folder, so that a path that leaves no room
// for the game's files is refused at the start, not at every save.
void CheckRoom(FileSystem& files, const std::filesystem::path& folder, std::size_t length) {
  const std::filesystem::path probe = folder / fmt::format("{:-<{}}", ".longest-name", length);
  try {
    files.Write(probe, "");
    files.Remove(probe);
  } catch (const Error& error) {
    throw Error("Cannot keep the game's files in {}: {}", folder.string(), error.what());
  }
}

// Where the records are: a link at the save folder's name that leads to a folder is followed once,
// here, as a player who moved the folder elsewhere means; anything else but a folder is set aside.
std::filesystem::path SaveFolderIn(const std::filesystem::path& data) {
  namespace fs = std::filesystem;
  const fs::path saves = data / kSaveFolder;
  std::error_code failure;
  if (!fs::is_symlink(fs::symlink_status(saves, failure))) return saves;
  const fs::path target = fs::canonical(saves, failure);
  if (failure == std::errc::no_such_file_or_directory || failure == std::errc::not_a_directory ||
      failure == std::errc::too_many_symbolic_link_levels) {
    return saves;  // It leads nowhere.
  }
  if (failure) throw Error("Cannot look at {}: {}", saves.string(), failure.message());
  return fs::is_directory(target, failure) ? target : saves;
}

// What the player can mend, as the machine tells it.
SaveFailure::Source SourceOf(const std::exception& error) {
  using enum SaveFailure::Source;
  if (dynamic_cast<const FolderReplaced*>(&error)) return FolderMoved;
  const auto* refused = dynamic_cast<const RefusedFile*>(&error);
  if (!refused) return Other;
  const std::error_condition reason = refused->Reason().default_error_condition();
  if (reason.category() != std::generic_category()) return Other;
  switch (reason.value()) {
    case ENOSPC:  // The same whether bytes or names of files are what is missing.
      return FullDisk;
    case EDQUOT:
      return Quota;
    case EFBIG:
      return FileSizeLimit;
    case EMFILE:
      return OpenFiles;
    case ENFILE:
      return SystemOpenFiles;
    case EROFS:
      return ReadOnlyDisk;
    case EACCES:
    case EPERM:
      return Permissions;
    default:
      return Other;
  }
}

}  // namespace

DataContainer::DataContainer(FileSystem& files, const Folders& folders, const Clock& clock)
    : _files(files), _clock(clock), _saveLocation(SaveFolderIn(folders.data)) {
  // As long as that name in the save folder, and so any path in the data folder; and the save
  // folder itself when a link leads elsewhere.
  CheckRoom(_files, folders.data, std::string_view(kSaveFolder).size() + 1 + kLongestName);
  if (_saveLocation != folders.data / kSaveFolder) {
    // Held as the data folder is, so that no save goes where the link no longer leads.
    _files.Hold(_saveLocation, HeldFolder(folders.data / kSaveFolder));
    _holdsSaveLocation = true;
    CheckRoom(_files, _saveLocation, kLongestName);
  }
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

DataContainer::~DataContainer() {
  if (_holdsSaveLocation) _files.LetGo(_saveLocation);
}

void DataContainer::Save() {
  for (IPreSaveHook* hook : std::vector(_hooks)) LoggingErrors([hook] { hook->Execute(); });
  if (_registeredSaveable.empty()) return;

  // A record that cannot be written holds back every other, so that the set stays one save's.
  std::vector<std::pair<std::string, std::string>> texts;
  std::vector<SaveFailure> causes;
  for (Entry& entry : _registeredSaveable) {
    try {
      texts.emplace_back(GetFileName(entry), entry.record->SerializeData());
    } catch (const std::exception& error) {
      causes.push_back(
          {fmt::format("{} cannot be written: {}", GetContainerName(entry), error.what()),
           SaveFailure::Source::Record});
    }
  }
  if (causes.empty()) {
    try {
      WriteEveryRecord(texts);
    } catch (const std::exception& error) {
      causes.push_back({error.what(), SourceOf(error)});
      try {
        _files.Remove(_saveLocation / kDraftFolder);
      } catch (const std::exception&) {
        // The next save clears it.
      }
    }
  }
  if (!causes.empty()) {
    for (const SaveFailure& failure : causes) LogError("Cannot save: {}", failure.cause);
    return OnSaveFailed(causes);
  }
  // The new set stands: what is left of its move, the next save or start finishes.
  LoggingErrors([this] {
    _files.SyncFolder(_saveLocation);
    MoveReadyFilesIntoPlace();
  });
}

// Up to the moment the save counts, the rename of the draft.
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
  const std::filesystem::path ready = _saveLocation / kReadyFolder;
  _files.Rename(draft, ready);
  CheckWhole(ready, texts);
}

// Some disks, such as a FAT one through FUSE, lose what a folder holds as they rename it. Such a
// set never counts: nothing of it is moved over the records, which stay as the last save left them.
void DataContainer::CheckWhole(const std::filesystem::path& ready,
                               const std::vector<std::pair<std::string, std::string>>& texts) {
  std::map<std::string, std::uintmax_t> sizes;
  for (const FileEntry& file : _files.List(ready)) {
    if (file.isFile) sizes[file.path.filename()] = file.size;
  }
  std::vector<std::string> lost;
  for (const auto& [name, text] : texts) {
    const auto found = sizes.find(name);
    if (found == sizes.end() || found->second != text.size()) lost.push_back(name);
  }
  if (lost.empty()) return;
  _files.Remove(ready);
  throw Error("Cannot save in {}: the disk did not keep {}{} whole as it renamed the folder",
              _saveLocation.string(), lost.front(),
              lost.size() > 1 ? fmt::format(" and {} other records", lost.size() - 1) : "");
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
