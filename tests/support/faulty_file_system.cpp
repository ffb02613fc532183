/*
 * Every change here first asks NextChange for its fate, which counts it and picks the one to fail.
 * It then records in _unsynced what undoing it would take, and leaves the real work to
 * DiskFileSystem. Syncing only drops records, while CutPower replays them backwards, newest first.
 * As the records hold paths, Follow rewrites them at each rename or removal, and again as each of
 * those is undone. Undoing calls DiskFileSystem directly, so it is neither counted, failed nor
 * recorded.
 */
#include "support/faulty_file_system.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace smithereens {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Throw(std::errc reason, std::string_view verb, const fs::path& path) {
  const std::error_code code = std::make_error_code(reason);
  throw RefusedFile(code, "Cannot {} {}: {}", verb, path.string(), code.message());
}

// As the change names it, but with no "." or "..", nor a separator at the end.
fs::path Clean(const fs::path& path) {
  // Records are matched by path, so each place needs one spelling: "a/./b/" normalises to "a/b/",
  // which has no filename, and its parent is "a/b".
  const fs::path normal = path.lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

// Where `path` is once `from` is renamed to `to`: what was in it moves, and so does `from` itself
// when `path` names what moves rather than a name.
fs::path Moved(const fs::path& path, const fs::path& from, const fs::path& to, bool itself) {
  const std::string& name = path.native();
  const std::string& moved = from.native();
  if (name == moved) return itself ? to : path;
  // The separator check keeps siblings apart: renaming "/s/a" to "/t" turns "/s/a/x" into "/t/x"
  // but leaves "/s/ab". Equal names have returned by now, so the index is within the name.
  if (!name.starts_with(moved) || name[moved.size()] != '/') return path;
  return to.native() + name.substr(moved.size());
}

void Copy(const fs::path& from, const fs::path& to) {
  std::error_code failure;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, failure);
  if (failure)
    throw Error("Cannot copy {} to {}: {}", from.string(), to.string(), failure.message());
}

}  // namespace

void FaultyFileSystem::CutPower(Loss loss) {
  _powerIsOut = true;
  // The latest change survives by losing its record, so nothing undoes it.
  if (loss == Loss::AllButTheLatest && !_unsynced.empty()) _unsynced.pop_back();
  while (!_unsynced.empty()) {
    const Unsynced change = std::move(_unsynced.back());
    _unsynced.pop_back();
    Undo(change);
    // Older records were rewritten when this change was made, so they must go back before they are
    // undone in turn. The steps reverse those of Rename: were the second first, records back at
    // the target would be carried on to the source.
    if (change.kind == Unsynced::Kind::Move) Follow(change.path, change.from);
    if (change.kept) Follow(*change.kept, change.path);
  }
}

void FaultyFileSystem::CreateFolder(const Path& folder) {
  if (NextChange(folder) != Fate::Done) Fail(folder);
  const Path name = Clean(folder);
  // A folder that was already there gets no record, or a power cut would remove it.
  if (!Exists(name)) {
    _unsynced.push_back(
        {.kind = Unsynced::Kind::Name, .path = name, .folders = {name.parent_path()}});
  }
  DiskFileSystem::CreateFolder(folder);
}

template <class Writing>
void FaultyFileSystem::WriteBytes(const Path& file, std::string_view bytes, Writing write) {
  const Fate fate = NextChange(file);
  // A half is written before Fail runs, so that a power cut or a kill there finds it on the disk.
  if (fate != Fate::None) write(PartOf(bytes, fate));
  if (fate != Fate::Done) Fail(file);
}

void FaultyFileSystem::Write(const Path& file, std::string_view bytes) {
  WriteBytes(file, bytes, [&](std::string_view part) {
    // This comes before the write, while the old bytes can still be read.
    KeepBytesOf(file);
    DiskFileSystem::Write(file, part);
  });
}

void FaultyFileSystem::Append(const Path& file, std::string_view bytes) {
  WriteBytes(file, bytes, [&](std::string_view part) {
    KeepBytesOf(file);
    DiskFileSystem::Append(file, part);
  });
}

// The real one, whose bytes count as synced once it syncs them; its name does not.
void FaultyFileSystem::Create(const Path& file, std::string_view bytes) {
  WriteBytes(file, bytes, [&](std::string_view part) {
    // A new file gets two records, one for its name and one for its bytes, and each is dropped by
    // a different sync.
    if (!Exists(file)) KeepBytesOf(file);
    DiskFileSystem::Create(file, part);
  });
}

void FaultyFileSystem::SyncFile(int, const Path& file) {
  const Path name = Clean(file);
  // Only the record of bytes goes. A new file whose folder was not synced still vanishes in a
  // power cut.
  std::erase_if(_unsynced, [&name](const Unsynced& change) {
    return change.kind == Unsynced::Kind::Bytes && change.path == name;
  });
}

void FaultyFileSystem::SyncFolder(const Path& folder) {
  // A folder's sync counts as a change, so it can be the one that fails, and then its records
  // stay.
  if (NextChange(folder) != Fate::Done) Fail(folder);
  CheckHeld(folder);
  const std::optional<FileEntry> found = Find(folder);
  if (!found || !found->isFolder) Throw(std::errc::not_a_directory, "write", folder);
  Synced(Clean(folder));
}

void FaultyFileSystem::Synced(const Path& folder) {
  std::erase_if(_unsynced, [&folder](Unsynced& change) {
    change.folders.erase(folder);
    // Records of bytes have no folders from the start, so without the check of their kind any
    // folder's sync would drop them all.
    if (change.kind == Unsynced::Kind::Bytes || !change.folders.empty()) return false;
    if (change.kept) fs::remove_all(*change.kept);
    return true;
  });
}

void FaultyFileSystem::Rename(const Path& from, const Path& to) {
  // The source is checked apart because NextChange checks only the target; the whole rename counts
  // as one change.
  CheckAllowed(from, "write");
  if (NextChange(to) != Fate::Done) Fail(to);
  std::optional<Path> kept = KeepCopyOf(to);
  DiskFileSystem::Rename(from, to);
  const Path source = Clean(from);
  const Path target = Clean(to);
  if (_renamedFolders != RenamedFolders::Whole) LoseFilesOf(target);
  // What was at the target moves to its copy before the source's records take over the target's
  // name. The other way round, the source's records would end up at the copy too.
  if (kept) Follow(target, *kept);
  Follow(source, target);
  _unsynced.push_back({.kind = Unsynced::Kind::Move,
                       .path = target,
                       .from = source,
                       .kept = std::move(kept),
                       .folders = {target.parent_path()}});
}

void FaultyFileSystem::Remove(const Path& path) {
  if (NextChange(path) != Fate::Done) Fail(path);
  std::optional<Path> kept = KeepCopyOf(path);
  DiskFileSystem::Remove(path);
  // Removing what is not there counts as a change but leaves nothing to undo.
  if (!kept) return;
  const Path name = Clean(path);
  // After a write and a removal, neither synced, a power cut first restores the file from its
  // copy, then points the write's record back at it and restores the older bytes.
  Follow(name, *kept);
  _unsynced.push_back({.kind = Unsynced::Kind::Removal,
                       .path = name,
                       .kept = std::move(kept),
                       .folders = {name.parent_path()}});
}

// Behind the back of the power-cut model, as the disk's own fault.
void FaultyFileSystem::LoseFilesOf(const Path& folder) {
  const std::optional<FileEntry> found = Find(folder);
  if (!found || !found->isFolder) return;
  for (const FileEntry& file : List(folder)) {
    if (!file.isFile) continue;
    // OneShort halves the first file listed and stops there; Empty goes on to remove each file
    // directly in the folder, but no subfolder.
    if (_renamedFolders == RenamedFolders::OneShort) {
      fs::resize_file(file.path, file.size / 2);
      return;
    }
    DiskFileSystem::Remove(file.path);
  }
}

void FaultyFileSystem::HoldListing(const Path& folder) {
  const std::scoped_lock lock(_listing);
  _heldListing = Clean(folder);
}

void FaultyFileSystem::ReleaseListing() {
  {
    const std::scoped_lock lock(_listing);
    _heldListing.reset();
  }
  _released.notify_all();
}

std::vector<FileEntry> FaultyFileSystem::List(const Path& folder) {
  {
    std::unique_lock lock(_listing);
    // The wait gives up the lock, so ReleaseListing can take it. Other folders pass at once, and
    // after the minute the listing goes ahead anyway.
    _released.wait_for(lock, std::chrono::minutes(1),
                       [&] { return _heldListing != Clean(folder); });
  }
  return DiskFileSystem::List(folder);
}

std::string FaultyFileSystem::ReadBounded(const Path& file, std::uintmax_t limit) {
  CheckAllowed(file, "read");
  return DiskFileSystem::ReadBounded(file, limit);
}

void FaultyFileSystem::FailFrom(int nth, bool lasting, std::errc reason) {
  // After 7 changes, an nth of 3 gives 10: changes 8 and 9 are done and the tenth fails.
  _failingChange = nth > 0 ? _changes + nth : 0;
  _lasting = lasting;
  _reason = reason;
  // These are reset here, so a caller that wants a kill or a power cut sets it after this call.
  _dies = false;
  _cut = Loss::None;
  _powerIsOut = false;
}

FaultyFileSystem::Fate FaultyFileSystem::NextChange(const Path& path) {
  // A refused path throws before the count, so it uses up no number.
  CheckAllowed(path, "write");
  ++_changes;
  if (_powerIsOut) return Fate::None;
  if (_failingChange == 0 || _changes < _failingChange) return Fate::Done;
  // Only WriteBytes makes half a change; the other operations take this as a failure and do
  // nothing.
  if (_changes == _failingChange) return Fate::Half;
  return _lasting ? Fate::None : Fate::Done;
}

void FaultyFileSystem::CheckAllowed(const Path& path, std::string_view verb) const {
  const auto refused = _refused.find(path);
  if (refused != _refused.end()) Throw(refused->second, verb, path);
}

std::string_view FaultyFileSystem::PartOf(std::string_view bytes, Fate fate) const {
  return fate == Fate::Half ? bytes.substr(0, bytes.size() / 2) : bytes;
}

void FaultyFileSystem::Fail(const Path& path) {
  if (_dies) raise(SIGKILL);
  // The power goes once only. CutPower sets _powerIsOut, so this failure already reports an I/O
  // error instead of _reason.
  if (_cut != Loss::None && !_powerIsOut) CutPower(_cut);
  Throw(_powerIsOut ? std::errc::io_error : _reason, "write", path);
}

void FaultyFileSystem::KeepBytesOf(const Path& file) {
  const Path name = Clean(file);
  const std::optional<FileEntry> found = Find(name);
  if (found && !found->isFile) return;  // The write fails.
  if (!found) {
    _unsynced.push_back(
        {.kind = Unsynced::Kind::Name, .path = name, .folders = {name.parent_path()}});
  }
  const auto isKept = [&name](const Unsynced& change) {
    return change.kind == Unsynced::Kind::Bytes && change.path == name;
  };
  // With "A" synced, then "B" and "C" written, a power cut must bring back "A", so only the first
  // write keeps bytes.
  if (std::ranges::any_of(_unsynced, isKept)) return;  // Since the last sync, which is what counts.
  // A file that was never synced is left empty.
  _unsynced.push_back({.kind = Unsynced::Kind::Bytes,
                       .path = name,
                       .bytes = found ? DiskFileSystem::ReadBounded(name, kAnySize) : ""});
}

void FaultyFileSystem::Follow(const Path& from, const Path& to) {
  for (Unsynced& change : _unsynced) {
    const bool concernsWhatMoves =
        change.kind == Unsynced::Kind::Bytes || change.kind == Unsynced::Kind::Move;
    // A file's bytes go with it when it is renamed, but a name made or removed belongs to its
    // folder and moves only with that.
    change.path = Moved(change.path, from, to, concernsWhatMoves);
    change.from = Moved(change.from, from, to, false);
    std::set<Path> folders;
    for (const Path& folder : change.folders) folders.insert(Moved(folder, from, to, true));
    change.folders = std::move(folders);
  }
}

std::optional<FileSystem::Path> FaultyFileSystem::KeepCopyOf(const Path& path) {
  if (!Exists(path)) return std::nullopt;
  if (!_copies) {
    // A test may play as another user, who must be able to keep copies too.
    _copies.emplace();
    fs::permissions(_copies->Path(), fs::perms::all);
  }
  // Named after the process too, since a test's child process goes on from the same count.
  const Path copy = _copies->Path() / fmt::format("{}-{}", getpid(), ++_copyCount);
  Copy(path, copy);
  return copy;
}

// Whatever has gone since, such as the folder that a file was in, stays gone.
void FaultyFileSystem::Undo(const Unsynced& change) {
  const auto isFolder = [this](const Path& path) {
    const std::optional<FileEntry> found = Find(path);
    return found && found->isFolder;
  };
  switch (change.kind) {
    case Unsynced::Kind::Bytes:
      // A file that is gone must not be made again by restoring its bytes.
      if (const std::optional<FileEntry> found = Find(change.path); found && found->isFile)
        DiskFileSystem::Write(change.path, change.bytes);
      break;
    case Unsynced::Kind::Name:
      DiskFileSystem::Remove(change.path);
      break;
    case Unsynced::Kind::Move:
      // If the folder it came from is gone, there is nowhere to move it back to, so it is lost.
      if (Exists(change.path) && isFolder(change.from.parent_path())) {
        DiskFileSystem::Rename(change.path, change.from);
      } else {
        DiskFileSystem::Remove(change.path);
      }
      if (change.kept && isFolder(change.path.parent_path())) Copy(*change.kept, change.path);
      break;
    case Unsynced::Kind::Removal:
      // The name may be taken by a later change that AllButTheLatest kept, and that is left alone.
      if (!Exists(change.path) && isFolder(change.path.parent_path()))
        Copy(*change.kept, change.path);
      break;
  }
}

}  // namespace smithereens
