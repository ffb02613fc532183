/*
 * Reads and changes files through POSIX calls and std::filesystem, turning failures into thrown
 * errors. FileSystem builds its compound steps, such as Replace and MakeFolder, from the virtual
 * primitives that DiskFileSystem supplies. Each change that DiskFileSystem makes first passes
 * CheckHeld, which compares device and inode numbers with those recorded by HeldFolder, so that a
 * folder swapped during the run is refused. Entries are looked at with lstat, so a link is seen as
 * a link and is set aside like anything else in the way.
 */
#include "engine/platform/storage/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "engine/base/log.h"
#include "engine/platform/storage/folders.h"

namespace smithereens {
namespace {

namespace fs = std::filesystem;

void Check(std::error_code failure, std::string_view verb, const fs::path& path) {
  if (failure) ThrowFileError(failure, verb, path);
}

// The entry itself, a link included. Empty when nothing is there.
std::optional<FileEntry> Describe(const fs::path& path, std::error_code& failure) {
  struct stat status = {};
  if (lstat(path.c_str(), &status) != 0) {
    // Only ENOENT counts as nothing there; a refusal, such as a parent that may not be searched,
    // is passed on as a failure.
    if (errno != ENOENT) failure.assign(errno, std::generic_category());
    return std::nullopt;
  }
  const auto modified = std::chrono::seconds(status.st_mtim.tv_sec) +
                        std::chrono::nanoseconds(status.st_mtim.tv_nsec);
  return FileEntry{
      .path = path,
      .size = S_ISREG(status.st_mode) ? static_cast<std::uintmax_t>(status.st_size) : 0,
      .modified = std::chrono::file_clock::from_sys(
          std::chrono::sys_time<std::chrono::nanoseconds>(modified)),
      .isFolder = S_ISDIR(status.st_mode),
      .isFile = S_ISREG(status.st_mode)};
}

}  // namespace

void FileSystem::Replace(const Path& file, std::string_view bytes) {
  const Path draft = Path(file) += ".tmp";
  if (Exists(draft)) Remove(draft);  // A crash left it, or it is in the way.
  MakeWayForFile(file);
  try {
    // The draft's bytes are synced before the rename gives them the real name, so that name leads
    // to the old content or to the whole new one. Syncing the folder afterwards makes the rename
    // itself last.
    Create(draft, bytes);
    Rename(draft, file);
    SyncFolder(file.parent_path() / ".");  // The folder may be a link, as the data folder may be.
  } catch (const Error&) {
    try {
      // If only the folder sync failed, the draft is already renamed and this finds nothing to
      // remove.
      Remove(draft);
    } catch (const Error&) {
      // The first failure is the one to report, and the next replacement clears the draft.
    }
    throw;
  }
}

FileSystem::Path FileSystem::SetAside(const Path& path) {
  for (int number = 1;; ++number) {
    const Path kept = fmt::format("{}.unreadable-{}", path.string(), number);
    // Rename would replace a file of this name, so a taken number is skipped: with
    // "a.json.unreadable-1" there, "a.json" becomes "a.json.unreadable-2".
    if (Exists(kept)) continue;
    Rename(path, kept);
    LogWarning("{} is kept as {}", path.string(), kept.string());
    return kept;
  }
}

void FileSystem::MakeWayForFile(const Path& file) {
  const std::optional<FileEntry> found = Find(file);
  if (found && !found->isFile) SetAside(file);
}

void FileSystem::MakeFolder(const Path& folder) {
  const std::optional<FileEntry> found = Find(folder);
  if (found && found->isFolder) return;
  if (found) SetAside(folder);
  CreateFolder(folder);
}

std::optional<FileEntry> DiskFileSystem::Find(const Path& path) {
  std::error_code failure;
  std::optional<FileEntry> entry = Describe(path, failure);
  Check(failure, "look at", path);
  return entry;
}

std::vector<FileEntry> DiskFileSystem::List(const Path& folder) {
  std::vector<FileEntry> entries;
  if (!Exists(folder)) return entries;
  std::error_code failure;
  // A failed step turns the iterator into the end, so the loop stops and the check after it throws
  // instead of returning a partial list.
  for (fs::directory_iterator it(folder, failure), end; it != end; it.increment(failure)) {
    std::error_code gone;  // Removed since the folder was read.
    if (std::optional<FileEntry> entry = Describe(it->path(), gone)) entries.push_back(*entry);
  }
  Check(failure, "list", folder);
  std::ranges::sort(entries, {}, &FileEntry::path);
  return entries;
}

std::string DiskFileSystem::ReadBounded(const Path& file, std::uintmax_t limit) {
  return ReadFile(file, limit);
}

void DiskFileSystem::CreateFolder(const Path& folder) {
  CheckHeld(folder);
  // "a/b/" has an empty last part, so its parent_path, "a/b", is the folder meant. Without this,
  // the sync below would open the new folder and not its parent.
  const Path named = folder.has_filename() ? folder : folder.parent_path();
  if (mkdir(named.c_str(), 0777) == 0) {
    // The parent may be a link, as the data folder may be, but "." in it is none.
    return SyncFolder(named.parent_path() / ".");
  }
  const std::error_code failure(errno, std::generic_category());
  if (failure == std::errc::no_such_file_or_directory && named.parent_path() != named &&
      named.has_relative_path()) {
    // Goes up until a parent exists, then creates on the way back: for "a/b/c" with only "a"
    // there, "a/b" is made first and "a/b/c" is tried again.
    CreateFolder(named.parent_path());
    // Named by class so that an override in a subclass runs once for this folder, while the parent
    // goes through the virtual call.
    return DiskFileSystem::CreateFolder(named);
  }
  if (failure != std::errc::file_exists) ThrowFileError(failure, "create the folder", named);
  const std::optional<FileEntry> found = Find(named);
  if (!found || !found->isFolder) {
    throw DamagedFile("Cannot create the folder {}: something else is at its name", named.string());
  }
}

void DiskFileSystem::Write(const Path& file, std::string_view bytes) {
  CheckHeld(file);
  OpenFile written(file, O_WRONLY | O_CREAT | O_TRUNC, "write");
  written.WriteAll(bytes);
  written.Close();
}

void DiskFileSystem::Append(const Path& file, std::string_view bytes) {
  CheckHeld(file);
  OpenFile written(file, O_WRONLY | O_CREAT | O_APPEND, "write");
  written.WriteAll(bytes);
  written.Close();
}

void DiskFileSystem::Create(const Path& file, std::string_view bytes) {
  CheckHeld(file);
  // O_EXCL fails on anything at the name, a dangling link included, so nothing existing is
  // overwritten.
  OpenFile created(file, O_WRONLY | O_CREAT | O_EXCL, "create");
  created.WriteAll(bytes);
  SyncFile(created.Descriptor(), file);
  created.Close();
}

void DiskFileSystem::SyncFile(int descriptor, const Path& file) {
  if (fsync(descriptor) != 0) ThrowFileError({errno, std::generic_category()}, "write", file);
}

void DiskFileSystem::SyncFolder(const Path& folder) {
  CheckHeld(folder);
  OpenFile(folder, O_RDONLY | O_DIRECTORY, "write").Sync();
}

void DiskFileSystem::Rename(const Path& from, const Path& to) {
  CheckHeld(from);
  CheckHeld(to);
  std::error_code failure;
  fs::rename(from, to, failure);
  Check(failure, fmt::format("rename {} to", from.string()), to);
}

void DiskFileSystem::Remove(const Path& path) {
  CheckHeld(path);
  std::error_code failure;
  fs::remove_all(path, failure);
  Check(failure, "remove", path);
}

void DiskFileSystem::Hold(const Path& folder, HeldFolder held) {
  LetGo(folder);
  _folders.emplace_back(folder.lexically_normal(), std::move(held));
}

void DiskFileSystem::LetGo(const Path& folder) {
  std::erase_if(_folders, [normal = folder.lexically_normal()](const auto& hold) {
    return hold.first == normal;
  });
}

void DiskFileSystem::CheckHeld(const Path& path) const {
  if (_held && !_held->IsAtItsPath()) {
    throw FolderReplaced(
        "Cannot write to the data folder {}: it was moved or replaced while the game ran",
        _held->Folder().string());
  }
  for (const auto& [folder, held] : _folders) {
    // Compares the text of the paths and follows no link. For the folder "/d/pics",
    // "/d/pics/a.png" gives "a.png" and is checked, "/d/pics" gives "." and is checked too, while
    // "/d/save" gives "../save" and is skipped.
    const Path inside = path.lexically_normal().lexically_relative(folder);
    if (inside.empty() || *inside.begin() == ".." || held.IsAtItsPath()) continue;
    throw FolderReplaced(
        "Cannot write to {}: the folder that {} led to was moved or replaced while the game ran",
        folder.string(), held.Path().string());
  }
}

HeldFolder::HeldFolder(std::filesystem::path path, int descriptor) : _path(std::move(path)) {
  struct stat found = {};
  const int result = descriptor >= 0 ? fstat(descriptor, &found) : stat(_path.c_str(), &found);
  if (result != 0) ThrowFileError({errno, std::generic_category()}, "look at", _path);
  if (!S_ISDIR(found.st_mode))
    ThrowFileError(std::make_error_code(std::errc::not_a_directory), "look at", _path);
  _device = found.st_dev;
  _inode = found.st_ino;
}

bool HeldFolder::IsAtItsPath() const {
  struct stat found = {};
  // stat follows links, so a link changed to lead to another folder fails the test, as does a path
  // where nothing is found.
  return stat(_path.c_str(), &found) == 0 && found.st_dev == _device && found.st_ino == _inode;
}

}  // namespace smithereens
