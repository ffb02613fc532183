/*
 * Tries file operations, the lock on the data folder and the preferences on a real temporary
 * folder, through a file system that can be told to fail at a chosen change. The tests share one
 * pattern: something goes wrong or stands in the way, and then the folder is read back to see what
 * is left. What cannot be used is expected under the same name with ".unreadable-" and a number,
 * counted up from 1, so many tests depend on how many such files came before. Preferences are
 * checked by loading a second object from the same file, which shows what was really written.
 */
#include <gmock/gmock.h>
#include <pthread.h>
#include <sys/stat.h>

#include <functional>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/storage/preferences.h"
#include "support/faulty_file_system.h"
#include "support/memory_rise.h"

namespace smithereens {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public testing::Test {
 protected:
  TemporaryFolder temporary;
  // The members are built in this order, each from the one before: the folder, then the paths in
  // it.
  Folders folders{.data = temporary.Path()};
  std::filesystem::path file = folders.data / "file";
  FaultyFileSystem files;

  // One change of each kind in the folder: `incoming` is a file moved into it and `removed` one
  // taken away, in it or not.
  static std::vector<std::function<void()>> EveryChange(DiskFileSystem& disk,
                                                        const std::filesystem::path& folder,
                                                        const std::filesystem::path& incoming,
                                                        const std::filesystem::path& removed) {
    // The paths are copied into each change, since a caller may pass a temporary such as `target /
    // "."` that is gone by the time the change runs. The disk is held by reference and must
    // outlive the list.
    return {[&disk, folder] { disk.Write(folder / "file", "x"); },
            [&disk, folder] { disk.Append(folder / "file", "x"); },
            [&disk, folder] { disk.Create(folder / "file", "x"); },
            [&disk, folder] { disk.CreateFolder(folder / "folder/in"); },
            [&disk, folder] { disk.Replace(folder / "file", "x"); },
            [&disk, folder, incoming] { disk.Rename(incoming, folder / "file"); },
            [&disk, removed] { disk.Remove(removed); },
            [&disk, folder] { disk.SyncFolder(folder); }};
  }
};

// As on a full disk, at a death or at a power cut. Nothing else is left but the draft that the next
// Replace clears; and once Replace returns, a power cut leaves the new bytes.
TEST_F(StorageTest, ReplaceKeepsTheOldFileOrTheNewWhicheverStepFails) {
  const std::pair<const char*, void (FaultyFileSystem::*)(int)> faults[] = {
      {"a full disk", &FaultyFileSystem::FailChange},
      {"a death", &FaultyFileSystem::FailChangesFrom},
      {"a power cut", &FaultyFileSystem::CutPowerAtChange},
      {"a power cut out of order", &FaultyFileSystem::CutPowerOutOfOrderAtChange}};
  // How many changes one Replace makes. The count after the loops holds Replace to it, so a step
  // added there cannot go untried here.
  const int steps = 3;
  for (const auto& [fault, fail] : faults) {
    for (int failing = 1; failing <= steps; ++failing) {
      SCOPED_TRACE(fmt::format("{} at step {}", fault, failing));
      std::filesystem::remove(file);
      files.SyncAll();
      files.Replace(file, "old bytes");
      (files.*fail)(failing);
      // Replace must report the failure at each step, even at one where the new bytes are already
      // in place; hence either text is accepted below.
      EXPECT_THROW(files.Replace(file, "new and longer bytes"), Error);
      // Steps are counted from 1, so 0 chooses none and ends the fault before the file is read.
      files.FailChange(0);
      EXPECT_THAT(files.Read(file), AnyOf("old bytes", "new and longer bytes"));
      EXPECT_THAT(files.List(folders.data),
                  Each(Field(&FileEntry::path, AnyOf(file, file.string() + ".tmp"))));
    }
  }
  const int changes = files.ChangeCount();
  files.Replace(file, "new");
  EXPECT_EQ(files.ChangeCount() - changes, steps);
  files.CutPower();
  EXPECT_EQ(files.Read(file), "new");
  // The same on a file system that is not set up to fail.
  DiskFileSystem().Replace(file, "newer");
  EXPECT_EQ(files.Read(file), "newer");
}

// Each way in, through a link to a file elsewhere, a device, a loop or a pipe. What a link points
// to is neither read nor changed, nothing waits or reads without end, and Replace sets it aside.
TEST_F(StorageTest, NoOperationGoesThroughWhatIsNotAFile) {
  namespace fs = std::filesystem;
  const TemporaryFolder elsewhere;
  const fs::path outside = elsewhere.Path() / "outside";
  files.Write(outside, "outside");
  const std::pair<fs::file_type, std::function<void()>> cases[] = {
      {fs::file_type::symlink, [&] { fs::create_symlink(outside, file); }},
      {fs::file_type::symlink, [&] { fs::create_symlink(elsewhere.Path(), file); }},
      {fs::file_type::symlink, [&] { fs::create_symlink("/dev/zero", file); }},
      {fs::file_type::symlink, [&] { fs::create_symlink(file, file); }},
      {fs::file_type::fifo, [&] { ASSERT_EQ(mkfifo(file.c_str(), 0666), 0); }}};
  // The number is also the one in the name of what Replace sets aside. Those stay from round to
  // round, so the third case ends up at "file.unreadable-3".
  for (int number = 1; const auto& [type, make] : cases) {
    SCOPED_TRACE(number);
    make();
    EXPECT_THROW(files.Read(file), DamagedFile);
    EXPECT_THROW(files.Write(file, "x"), DamagedFile);
    EXPECT_THROW(files.Append(file, "x"), DamagedFile);
    EXPECT_THROW(files.Create(file, "x"), Error);
    EXPECT_THROW(files.CreateFolder(file), DamagedFile);
    files.Replace(file, "new");
    EXPECT_EQ(files.Read(file), "new");
    // The status is taken without following links, so a link set aside must still be a link, and
    // not a copy of what it led to.
    EXPECT_EQ(fs::symlink_status(fmt::format("{}.unreadable-{}", file.string(), number++)).type(),
              type);
    fs::remove(file);
  }
  EXPECT_EQ(files.Read(outside), "outside");
  // The second case links to this whole folder, so a file made through that link would show up
  // here as another entry.
  EXPECT_EQ(files.List(elsewhere.Path()).size(), 1u);
}

TEST_F(StorageTest, ReplaceClearsTheWayOfWhatIsLeftOrInTheWay) {
  // A folder at the draft's name is deleted with all that is in it, while one at the file's own
  // name is kept under a new name.
  std::filesystem::create_directories(folders.data / "file.tmp/left");
  std::filesystem::create_directories(file / "in");
  files.Replace(file, "new");
  EXPECT_EQ(files.Read(file), "new");
  EXPECT_TRUE(std::filesystem::is_directory(folders.data / "file.unreadable-1/in"));
  EXPECT_FALSE(files.Exists(folders.data / "file.tmp"));
}

TEST_F(StorageTest, KeepsBytesAndDescribesFiles) {
  // Zero bytes would show any step that treats the content as text ending at the first of them.
  // With "end" appended, the size is 200'000 + 3.
  const std::string bytes(200'000, '\0');
  files.Append(file, bytes);
  files.Append(file, "end");
  files.CreateFolder(folders.data / "a/b");
  std::filesystem::create_symlink("loop", folders.data / "loop");

  EXPECT_EQ(files.Read(file), bytes + "end");
  // The entries are expected in the order of their names: a, file, loop. The last is a link to
  // itself; following it would fail, and it must be listed as neither a folder nor a file.
  EXPECT_THAT(
      files.List(folders.data),
      ElementsAre(Field(&FileEntry::isFolder, true), Field(&FileEntry::size, 200'003),
                  AllOf(Field(&FileEntry::isFolder, false), Field(&FileEntry::isFile, false))));
  EXPECT_TRUE(files.List(folders.data / "missing").empty());
}

// As a thread's is under a low limit on the stack, which the C library follows for each thread.
TEST_F(StorageTest, AFileIsReadWholeOnASmallStack) {
  const std::string bytes(200'000, 'x');
  files.Write(file, bytes);
  // A thread's function gets a single pointer, so this carries the path in and the bytes out.
  struct Reading {
    std::filesystem::path file;
    std::string bytes;
  } reading{file, ""};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // The stack is 32'768 bytes and the file 200'000, so a buffer for the whole file could not be on
  // it. A system whose smallest stack is larger refuses the size, and the test stops here.
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, 32 << 10), 0);
  pthread_t thread;
  const auto read = [](void* argument) -> void* {
    auto& of = *static_cast<Reading*>(argument);
    of.bytes = ReadFile(of.file, FileSystem::kAnySize);
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, read, &reading), 0);
  // Until the thread has ended, the bytes are not this thread's to read, and `reading` must stay
  // alive.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  EXPECT_EQ(reading.bytes, bytes);
}

TEST_F(StorageTest, FailuresNameThePathAndTheReason) {
  // The file has not been made yet.
  EXPECT_THAT([&] { files.Read(file); },
              ThrowsMessage<Error>(HasSubstr(file.string() + ": No such file")));
  EXPECT_THAT([&] { files.Read(folders.data); },
              ThrowsMessage<DamagedFile>(HasSubstr("not a file")));
  // This device can be opened, and a write to it fails for want of space. The message asked for
  // shows that it is turned away earlier, for its kind.
  EXPECT_THAT([&] { files.Write("/dev/full", "x"); },
              ThrowsMessage<DamagedFile>(HasSubstr("/dev/full: not a file")));
  files.Write(file, "four");
  // The limit itself is allowed: four bytes fail against 3 and pass against 4.
  EXPECT_THAT([&] { files.Read(file, 3); }, ThrowsMessage<DamagedFile>(HasSubstr("larger than 3")));
  EXPECT_EQ(files.Read(file, 4), "four");
  files.FailChange(1);
  EXPECT_THAT([&] { files.Append(file, "x"); }, ThrowsMessage<Error>(HasSubstr("No space")));
}

TEST_F(StorageTest, OneGameAtATimeHoldsADataFolder) {
  const std::filesystem::path data = folders.data / "new/data";
  // Neither folder of the path exists yet, so the lock has to make them. The optional lets the
  // test give the lock up halfway.
  std::optional<DataFolderLock> first(data);
  EXPECT_THAT([&] { DataFolderLock{data}; },
              ThrowsMessage<Error>(HasSubstr("another running game")));
  // As a tidy-minded user might, while the game runs.
  files.Remove(data / "lock");
  // A lock that rested on this file alone would fail here: a second game would find no file, make
  // a new one and lock that.
  EXPECT_THAT([&] { DataFolderLock{data}; },
              ThrowsMessage<Error>(HasSubstr("another running game")));
  first.reset();
  EXPECT_NO_THROW(DataFolderLock{data});
  // The file was removed above, so this one was made anew by the lock just taken.
  EXPECT_TRUE(files.Exists(data / "lock"));
}

// Nothing is made or locked through a link at the lock's name: what is there but a file is set
// aside, and a lock file of the folder's own made.
TEST_F(StorageTest, TheLockIsAFileInTheDataFolderWhateverIsAtItsName) {
  namespace fs = std::filesystem;
  const TemporaryFolder elsewhere;
  const fs::path outside = elsewhere.Path() / "outside";
  const fs::path lock = folders.data / "lock";
  const std::pair<fs::file_type, std::function<void()>> cases[] = {
      {fs::file_type::symlink, [&] { fs::create_symlink(outside, lock); }},
      {fs::file_type::symlink,
       [&] {
         // In the case before this one `outside` does not exist, so that link leads to nothing;
         // from here on it leads to a file with text to lose.
         files.Write(outside, "outside");
         fs::create_symlink(outside, lock);
       }},
      {fs::file_type::symlink, [&] { fs::create_symlink(elsewhere.Path(), lock); }},
      {fs::file_type::directory, [&] { fs::create_directories(lock / "in"); }}};
  for (int number = 1; const auto& [type, make] : cases) {
    SCOPED_TRACE(number);
    make();
    {
      const DataFolderLock held(folders.data);
      // Asked without following links, or a link to a regular file would pass as well.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
      // The refused lock below must not leave a file behind either: the next case puts its own
      // thing at this name and would fail if it were taken.
      files.Remove(lock);
      EXPECT_THAT([&] { DataFolderLock{folders.data}; },
                  ThrowsMessage<Error>(HasSubstr("another running game")));
    }
    EXPECT_EQ(fs::symlink_status(fmt::format("{}.unreadable-{}", lock.string(), number++)).type(),
              type);
  }
  EXPECT_THAT(files.List(elsewhere.Path()), ElementsAre(Field(&FileEntry::path, outside)));
  EXPECT_EQ(files.Read(outside), "outside");
}

// The folder that the game holds is the one that it writes, and no other put at its path. It may
// be reached through a link.
TEST_F(StorageTest, FilesHeldToADataFolderChangeNothingOnceItIsMovedOrReplaced) {
  namespace fs = std::filesystem;
  // The data folder's path is a link to "held", so the lock has to find the folder behind it.
  const fs::path data = folders.data / "data";
  fs::create_directory(folders.data / "held");
  fs::create_symlink(folders.data / "held", data);
  const DataFolderLock held(data);
  DiskFileSystem disk(held);
  disk.Replace(data / "before", "x");
  disk.CreateFolder(data / "Saves/.draft");
  // Renaming moves the link and not the folder, so "held" stays where it was, and the new folder
  // made next is another one at the old path.
  fs::rename(data, folders.data / "moved");
  fs::create_directory(data);
  const fs::path before = folders.data / "moved/before";
  // Here `before` is both the file to move in and the one to remove. Its path is outside the data
  // path, and its removal must be refused all the same.
  for (const auto& change : EveryChange(disk, data, before, before)) {
    EXPECT_THAT(change, ThrowsMessage<Error>(
                            AllOf(HasSubstr(data.string()), HasSubstr("moved or replaced"))));
  }
  EXPECT_TRUE(fs::is_empty(data));
  EXPECT_EQ(disk.Read(folders.data / "held/before"), "x");
  fs::remove(data);
  // With the link back, the path leads to the held folder again and writing works at once: the
  // refusal follows what is at the path now, and not what was there at an earlier change.
  fs::rename(folders.data / "moved", data);
  EXPECT_NO_THROW(disk.Write(data / "after", "x"));
}

// A folder that a link leads to is held the same way, for what is in it alone: once the link
// leads elsewhere, or the folder is moved or replaced, nothing in it changes until it is back.
TEST_F(StorageTest, FilesHeldToTheFolderThatALinkLedToChangeNothingThereOnceItIsGone) {
  namespace fs = std::filesystem;
  const fs::path link = folders.data / "Saves";
  const fs::path target = folders.data / "synced";
  const fs::path moved = folders.data / "moved";
  // In the first two cases the folder itself goes from its path. In the third it stays where it
  // is, and only the link that led to it changes.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"moved", [&] { fs::rename(target, moved); }},
      {"replaced",
       [&] {
         fs::rename(target, moved);
         fs::create_directory(target);
       }},
      {"led elsewhere", [&] {
         fs::remove(link);
         fs::create_directory(moved);
         fs::create_directory_symlink(moved, link);
       }}};
  for (const auto& [change, make] : cases) {
    SCOPED_TRACE(change);
    fs::create_directory(target);
    fs::create_directory_symlink(target, link);
    DiskFileSystem disk;
    // Ties the path of the folder to the folder that the link leads to at this moment.
    disk.Hold(target, HeldFolder(link));
    disk.Replace(target / "before", "x");
    make();
    // Only the "moved" case has nothing at the path by now. With a folder there in each case, a
    // refusal cannot come from a missing one.
    fs::create_directories(target);
    // A change beside the held folder must still go through, which also makes the file that is to
    // be moved in.
    disk.Write(folders.data / "outside", "x");
    // The folder is spelled with a dot at its end, so a plain comparison of path texts would not
    // find it to be the held one.
    for (const auto& attempt :
         EveryChange(disk, target / ".", folders.data / "outside", target / "before")) {
      EXPECT_THAT(attempt, ThrowsMessage<FolderReplaced>(AllOf(
                               HasSubstr(target.string()), HasSubstr(link.string() + " led to"))));
    }
    // In the first two cases the folder here is a new, empty one, which passes too; in the third
    // it is the held one, with the file that must not have been removed.
    EXPECT_THAT(disk.List(target), Each(Field(&FileEntry::path, target / "before")));
    EXPECT_EQ(disk.Read(folders.data / "outside"), "x");

    // Back where it was, it is written again; and once it is let go, whatever is there.
    if (fs::exists(moved / "before")) {
      // The new folder has to go first, or the held one could not take its place as a whole.
      fs::remove_all(target);
      fs::rename(moved, target);
    }
    fs::remove_all(moved);
    fs::remove(link);
    fs::create_directory_symlink(target, link);
    EXPECT_NO_THROW(disk.Write(target / "after", "x"));
    fs::remove(link);
    // The link now leads to yet another folder, which would be refused as above, so the write
    // after LetGo shows that the tie is gone.
    fs::create_directory_symlink(folders.data, link);
    disk.LetGo(target);
    EXPECT_NO_THROW(disk.Write(target / "let go", "x"));
    fs::remove(link);
    fs::remove_all(target);
  }
}

TEST_F(StorageTest, PreferencesOutlastARunAndAFailedWrite) {
  const LogCapture log;
  Preferences preferences(files, folders);
  EXPECT_FALSE(preferences.HasKey("key"));
  preferences.SetInt("key", 5);
  files.FailChange(1);
  // The failed write is logged and not thrown. The value counts for this run, while a second
  // object, which has only the file to go by, still reads 5.
  preferences.SetInt("key", 6);

  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(preferences.GetInt("key"), 6);
  EXPECT_EQ(Preferences(files, folders).GetInt("key"), 5);
}

// Each damaged text is kept under its own name, and the next change writes a new file.
TEST_F(StorageTest, DamagedPreferencesAreSetAsideAndStartEmpty) {
  LogCapture log;
  const std::filesystem::path preferences = folders.data / "preferences.json";
  // Nothing at all, an object cut short, the wrong kind of value, and 60'000 open brackets, which
  // a parser that calls itself for each level could run out of stack on. The last is a good object
  // behind 1'048'576 spaces, turned away for its size alone.
  const std::pair<std::string, const char*> cases[] = {
      {"", "not a JSON object"},
      {R"({"vibration_key": 0)", "not a JSON object"},
      {"[0]", "not a JSON object"},
      {std::string(60'000, '['), "not a JSON object"},
      {std::string(1 << 20, ' ') + R"({"vibration_key": 0})", "larger than"}};
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(reason);
    // Leaves only this round's message, so that exactly one can be asked for.
    log.errors.clear();
    files.Write(preferences, text);
    Preferences damaged(files, folders);
    EXPECT_FALSE(damaged.HasKey("vibration_key"));
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(preferences.string()), HasSubstr(reason))));
    damaged.SetInt("vibration_key", 1);
    EXPECT_EQ(Preferences(files, folders).GetInt("vibration_key"), 1);
  }
  for (int number = 0; const auto& [text, reason] : cases) {
    // Compared as a condition, which keeps a megabyte of text out of the message if it fails.
    EXPECT_TRUE(files.Read(fmt::format("{}.unreadable-{}", preferences.string(), ++number)) ==
                text);
  }

  // One that cannot be moved yet is not written over.
  files.Write(preferences, "precious");
  // The first change on loading is the move of the damaged file, which now fails and leaves it
  // under its own name.
  files.FailChange(1);
  Preferences unmoved(files, folders);
  EXPECT_EQ(files.Read(preferences), "precious");
  unmoved.SetInt("vibration_key", 0);
  // SetInt has to move the file away before it writes. Five were set aside above, so this is the
  // sixth.
  EXPECT_EQ(files.Read(preferences.string() + ".unreadable-6"), "precious");
  EXPECT_EQ(Preferences(files, folders).GetInt("vibration_key", 1), 0);
}

TEST_F(StorageTest, APreferenceOfTheWrongKindKeepsItsDefaultAndTheOthersAreKept) {
  const LogCapture log;
  const std::filesystem::path preferences = folders.data / "preferences.json";
  // Whole numbers are taken, even written as 3.0. Text, 2.5, a list, a truth value and 1e12, which
  // is past the 2'147'483'647 of a 32-bit int, are not.
  files.Write(preferences, R"({"volume": "loud", "vibration_key": 0, "size": 2.5, "count": 3.0,
    "far": 1e12, "list": [1], "on": true})");
  Preferences read(files, folders);
  EXPECT_EQ(read.GetInt("vibration_key", 1), 0);
  EXPECT_EQ(read.GetInt("count"), 3);
  for (const char* key : {"volume", "size", "far", "list", "on"}) {
    EXPECT_FALSE(read.HasKey(key)) << key;
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr(fmt::format("keeps a default: {}", key))));
  }
  // A value of the wrong kind is told in the log, but not as an error.
  EXPECT_TRUE(log.errors.empty());

  // Saving one key rewrites the file, and the good values read at the start must be in it again.
  read.SetInt("new", 1);
  const Preferences again(files, folders);
  EXPECT_EQ(again.GetInt("vibration_key", 1), 0);
  EXPECT_EQ(again.GetInt("count"), 3);
  EXPECT_EQ(again.GetInt("new"), 1);
  EXPECT_FALSE(again.HasKey("volume"));
}

// Only the link is set aside; and a file that the machine refuses stops the game.
TEST_F(StorageTest, PreferencesSetAsideWhatIsNotAFileAndStopWhereTheMachineRefuses) {
  const LogCapture log;
  const std::filesystem::path preferences = folders.data / "preferences.json";
  const TemporaryFolder elsewhere;
  const std::filesystem::path outside = elsewhere.Path() / "preferences.json";
  files.Write(outside, R"({"key": 7})");
  std::filesystem::create_symlink(outside, preferences);
  Preferences linked(files, folders);
  // The value 7 behind the link is not taken over.
  EXPECT_FALSE(linked.HasKey("key"));
  linked.SetInt("key", 2);
  EXPECT_EQ(std::filesystem::read_symlink(preferences.string() + ".unreadable-1"), outside);
  EXPECT_EQ(Preferences(files, folders).GetInt("key"), 2);
  EXPECT_EQ(files.Read(outside), R"({"key": 7})");

  // A refusal says nothing of the file's content, so the file must be neither set aside nor
  // replaced by an empty start. Once it is allowed again, its value is still there.
  files.Refuse(preferences, std::errc::permission_denied);
  EXPECT_THAT([&] { Preferences(files, folders); },
              ThrowsMessage<Error>(AllOf(HasSubstr(preferences.string()), HasSubstr("denied"))));
  files.Allow(preferences);
  EXPECT_EQ(Preferences(files, folders).GetInt("key"), 2);
  // One error in all, from the link; the refusal was thrown and not logged.
  EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(preferences.string()), HasSubstr("file"))));
}

// Sets an environment variable while it lives.
class Setting {
 public:
  Setting(const char* name, const std::filesystem::path& value) : _name(name) {
    // The text is copied, since the pointer from getenv may no longer hold it after setenv.
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value.c_str(), true);
  }
  // A variable that was not set before is removed again, as an empty one is not the same as none.
  ~Setting() { _old ? setenv(_name, _old->c_str(), true) : unsetenv(_name); }
  // A copy would put the old value back a second time, perhaps over a later setting.
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;

 private:
  const char* _name;
  std::optional<std::string> _old;
};

TEST_F(StorageTest, ThePicturesFolderIsNamedInASettingsFileThatIsReadNoFurtherThanItsFewLines) {
  // Both point into the temporary folder, so the settings of whoever runs the test play no part.
  const Setting home("HOME", folders.data);
  const Setting config("XDG_CONFIG_HOME", folders.data / "config");
  const std::filesystem::path settings = folders.data / "config/user-dirs.dirs";
  files.CreateFolder(settings.parent_path());
  // The wanted line comes second, after one for another folder, and its $HOME has to be replaced
  // by the value set above.
  files.Write(settings, "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Photos\"\n");
  EXPECT_EQ(UserPicturesFolder(), folders.data / "Photos");

  const std::function<void()> strangeFiles[] = {
      [&] {
        files.Write(settings, "");
        // Stretched to 4 GiB, which reads as zero bytes, so a reader that looks for the end of the
        // first line would take in the whole file.
        std::filesystem::resize_file(settings, std::uintmax_t{4} << 30);  // With no line's end.
      },
      [&] { std::filesystem::create_symlink("/dev/zero", settings); },
      [&] { ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0); },  // Which no one writes.
  };
  for (const auto& make : strangeFiles) {
    // The name must be free, since neither a link nor a pipe can be made over what is there.
    files.Remove(settings);
    make();
    // Made anew in each round, after the file, so that the peak is that of the reading alone.
    const MemoryRise memory;
    // With no line to go by, the folder is "Pictures" in the home folder.
    EXPECT_EQ(UserPicturesFolder(), folders.data / "Pictures");
    EXPECT_LT(memory.PeakMegabytes(), 10);
  }
}

}  // namespace
}  // namespace smithereens
