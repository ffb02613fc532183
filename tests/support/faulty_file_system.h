#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"

namespace smithereens {

// The real files for a test or a script: it counts the operations that change something and fails
// them on request. It never waits for the disk, and keeps instead what a power cut would take:
// bytes written and not synced, and names made, moved or removed in a folder that was not synced
// since. A move counts as made in the folder that it moves to. Each request to fail replaces the
// one before, and brings the power back.
class FaultyFileSystem final : public DiskFileSystem {
 public:
  using DiskFileSystem::DiskFileSystem;

  // The nth change from now on fails, counting from 1, as on a full disk; 0 fails none. A failing
  // write leaves half its bytes.
  void FailChange(int nth) { FailChangeFor(nth, std::errc::no_space_on_device); }

  // The same, for another reason that the machine gives.
  void FailChangeFor(int nth, std::errc reason) { FailFrom(nth, false, reason); }

  // The nth change from now on fails, and every later one does nothing and fails too, as if the
  // process had died there.
  void FailChangesFrom(int nth) { FailFrom(nth, true, std::errc::no_space_on_device); }

  // The nth change from now on kills the process, with no chance to tidy up. A write there leaves
  // half its bytes first.
  void DieAtChange(int nth) {
    FailChange(nth);
    _dies = true;
  }

  // The power goes at the nth change from now on, before that is done: what was not synced is
  // lost, and every later change does nothing and fails, as if the process had died there.
  void CutPowerAtChange(int nth) {
    FailChangesFrom(nth);
    _cut = Loss::Everything;
  }

  // The same on a disk that writes back in any order: of what was not synced, the latest change is
  // kept and the earlier ones are lost.
  void CutPowerOutOfOrderAtChange(int nth) {
    FailChangesFrom(nth);
    _cut = Loss::AllButTheLatest;
  }

  // Now, losing all that was not synced.
  void CutPower() { CutPower(Loss::Everything); }

  // Counts all that was done so far as on the disk, as a clean shutdown of the machine leaves it.
  void SyncAll() { _unsynced.clear(); }

  // What a disk that loses files keeps of a folder that it renames, as some do, from now on: all
  // that it holds, none of its files, or one of them cut to half its bytes.
  enum class RenamedFolders { Whole, Empty, OneShort };
  void KeepOfRenamedFolders(RenamedFolders kept) { _renamedFolders = kept; }

  // Every read and change of that path fails for the reason, as the machine would refuse it.
  void Refuse(const Path& path, std::errc reason) { _refused[path] = reason; }
  void Allow(const Path& path) { _refused.erase(path); }

  int ChangeCount() const { return _changes; }

  // Until it is released, a listing of the folder waits, on whichever thread lists it, as on a
  // share that stopped answering; for a minute at most, so that a test held up by it fails.
  void HoldListing(const Path& folder);
  void ReleaseListing();

  std::vector<FileEntry> List(const Path& folder) override;

  void CreateFolder(const Path& folder) override;
  void Write(const Path& file, std::string_view bytes) override;
  void Append(const Path& file, std::string_view bytes) override;
  void Create(const Path& file, std::string_view bytes) override;
  void SyncFolder(const Path& folder) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& path) override;

 protected:
  std::string ReadBounded(const Path& file, std::uintmax_t limit) override;
  void SyncFile(int descriptor, const Path& file) override;

 private:
  enum class Fate { Done, Half, None };  // How much of a change is made before it fails.
  enum class Loss {
    None,
    Everything,
    AllButTheLatest
  };  // What a power cut takes of what is unsynced.

  // A change that a power cut would undo, with what it takes to undo it. Its paths follow the
  // renames made since: of the folders that hold them, and of the file or folder that a change of
  // bytes or a move concerns. A name made or removed stays where it was.
  struct Unsynced {
    enum class Kind { Bytes, Name, Move, Removal } kind;
    Path path;                 // What the change made or removed; for a move, where it went.
    Path from;                 // A move's.
    std::string bytes;         // For Bytes, the file's bytes as the disk holds them.
    std::optional<Path> kept;  // A copy of what a move took the place of, or of what was removed.
    std::set<Path> folders;    // Each to sync before the change survives a power cut.
  };

  void CutPower(Loss loss);
  void LoseFilesOf(const Path& folder);
  void FailFrom(int nth, bool lasting, std::errc reason);
  Fate NextChange(const Path& path);
  void CheckAllowed(const Path& path, std::string_view verb) const;
  std::string_view PartOf(std::string_view bytes, Fate fate) const;
  [[noreturn]] void Fail(const Path& path);

  // A change that writes bytes to the file: `write` is given as many as the change's fate lets it
  // write, and then the change fails if that fate says so.
  template <class Writing>
  void WriteBytes(const Path& file, std::string_view bytes, Writing write);

  // Before `file` is written: what a power cut would bring back.
  void KeepBytesOf(const Path& file);
  std::optional<Path> KeepCopyOf(const Path& path);
  // Every change in the folder survives a power cut from now on.
  void Synced(const Path& folder);
  // Where the changes kept are, once `from` is renamed to `to`.
  void Follow(const Path& from, const Path& to);
  void Undo(const Unsynced& change);

  int _changes = 0;
  int _failingChange = 0;
  bool _lasting = false;
  std::errc _reason = std::errc::no_space_on_device;  // Of the failing change.
  bool _dies = false;
  Loss _cut = Loss::None;  // At the failing change.
  bool _powerIsOut = false;
  RenamedFolders _renamedFolders = RenamedFolders::Whole;
  std::map<Path, std::errc> _refused;
  std::vector<Unsynced> _unsynced;  // Oldest first.
  std::optional<TemporaryFolder> _copies;
  int _copyCount = 0;

  std::mutex _listing;  // For what follows, which listings on other threads read.
  std::condition_variable _released;
  std::optional<Path> _heldListing;
};

}  // namespace smithereens
