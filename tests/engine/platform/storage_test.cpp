#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/storage/preferences.h"
#include "support/memory_rise.h"

namespace smithereens {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public testing::Test {
 protected:
  TemporaryFolder temporary;
  Folders folders{.data = temporary.Path()};
  std::filesystem::path file = folders.data / "file";
  FaultyFileSystem files;
};

TEST_F(StorageTest, ReplaceKeepsTheOldFileWhicheverStepFails) {
  files.Replace(file, "old bytes");
  const int steps = files.ChangeCount();
  for (int failing = 1; failing <= steps; ++failing) {
    files.FailChange(failing);
    EXPECT_THROW(files.Replace(file, "new and longer bytes"), Error);
    EXPECT_EQ(files.Read(file), "old bytes");
    EXPECT_THAT(files.List(folders.data), ElementsAre(Field(&FileEntry::path, file)));
  }
  DiskFileSystem().Replace(file, "new");
  EXPECT_EQ(files.Read(file), "new");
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
      {fs::file_type::symlink, [&] { fs::create_symlink("/dev/zero", file); }},
      {fs::file_type::symlink, [&] { fs::create_symlink(file, file); }},
      {fs::file_type::fifo, [&] { ASSERT_EQ(mkfifo(file.c_str(), 0666), 0); }}};
  for (int number = 1; const auto& [type, make] : cases) {
    SCOPED_TRACE(number);
    make();
    EXPECT_THROW(files.Read(file), DamagedFile);
    EXPECT_THROW(files.Write(file, "x"), DamagedFile);
    EXPECT_THROW(files.Append(file, "x"), DamagedFile);
    EXPECT_THROW(files.Create(file, "x"), Error);
    files.Replace(file, "new");
    EXPECT_EQ(files.Read(file), "new");
    EXPECT_EQ(fs::symlink_status(fmt::format("{}.unreadable-{}", file.string(), number++)).type(),
              type);
    fs::remove(file);
  }
  EXPECT_EQ(files.Read(outside), "outside");
}

TEST_F(StorageTest, ReplaceClearsTheWayOfWhatIsLeftOrInTheWay) {
  std::filesystem::create_directories(folders.data / "file.tmp/left");
  std::filesystem::create_directories(file / "in");
  files.Replace(file, "new");
  EXPECT_EQ(files.Read(file), "new");
  EXPECT_TRUE(std::filesystem::is_directory(folders.data / "file.unreadable-1/in"));
  EXPECT_FALSE(files.Exists(folders.data / "file.tmp"));
}

TEST_F(StorageTest, KeepsBytesAndDescribesFiles) {
  const std::string bytes(200'000, '\0');
  files.Append(file, bytes);
  files.Append(file, "end");
  files.CreateFolder(folders.data / "a/b");
  std::filesystem::create_symlink("loop", folders.data / "loop");

  EXPECT_EQ(files.Read(file), bytes + "end");
  EXPECT_THAT(
      files.List(folders.data),
      ElementsAre(Field(&FileEntry::isFolder, true), Field(&FileEntry::size, 200'003),
                  AllOf(Field(&FileEntry::isFolder, false), Field(&FileEntry::isFile, false))));
  EXPECT_TRUE(files.List(folders.data / "missing").empty());
}

TEST_F(StorageTest, FailuresNameThePathAndTheReason) {
  EXPECT_THAT([&] { files.Read(file); },
              ThrowsMessage<Error>(HasSubstr(file.string() + ": No such file")));
  EXPECT_THAT([&] { files.Read(folders.data); },
              ThrowsMessage<DamagedFile>(HasSubstr("not a file")));
  EXPECT_THAT([&] { files.Write("/dev/full", "x"); },
              ThrowsMessage<DamagedFile>(HasSubstr("/dev/full: not a file")));
  files.Write(file, "four");
  EXPECT_THAT([&] { files.Read(file, 3); }, ThrowsMessage<DamagedFile>(HasSubstr("larger than 3")));
  EXPECT_EQ(files.Read(file, 4), "four");
  files.FailChange(1);
  EXPECT_THAT([&] { files.Append(file, "x"); }, ThrowsMessage<Error>(HasSubstr("No space")));
}

TEST_F(StorageTest, OneGameAtATimeHoldsADataFolder) {
  const std::filesystem::path data = folders.data / "new/data";
  std::optional<DataFolderLock> first(data);
  EXPECT_THAT([&] { DataFolderLock{data}; },
              ThrowsMessage<Error>(HasSubstr("another running game")));
  // As a tidy-minded user might, while the game runs.
  files.Remove(data / "lock");
  EXPECT_THAT([&] { DataFolderLock{data}; },
              ThrowsMessage<Error>(HasSubstr("another running game")));
  first.reset();
  EXPECT_NO_THROW(DataFolderLock{data});
  EXPECT_TRUE(files.Exists(data / "lock"));
}

TEST_F(StorageTest, PreferencesOutlastARunAndAFailedWrite) {
  const LogCapture log;
  Preferences preferences(files, folders);
  EXPECT_FALSE(preferences.HasKey("key"));
  preferences.SetInt("key", 5);
  files.FailChange(1);
  preferences.SetInt("key", 6);

  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(preferences.GetInt("key"), 6);
  EXPECT_EQ(Preferences(files, folders).GetInt("key"), 5);
}

TEST_F(StorageTest, UnreadablePreferencesCountAsEmpty) {
  const LogCapture log;
  const std::filesystem::path preferences = folders.data / "preferences.json";
  for (const char* text : {"", "{\"key\": 1", "[1]", "{\"key\": \"on\"}"}) {
    files.Write(preferences, text);
    EXPECT_FALSE(Preferences(files, folders).HasKey("key")) << text;
  }
  files.Write(preferences, std::string(1 << 20, ' ') + "{\"key\": 1}");
  EXPECT_FALSE(Preferences(files, folders).HasKey("key"));
  EXPECT_TRUE(log.errors.empty());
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
  EXPECT_FALSE(linked.HasKey("key"));
  linked.SetInt("key", 2);
  EXPECT_EQ(std::filesystem::read_symlink(preferences.string() + ".unreadable-1"), outside);
  EXPECT_EQ(Preferences(files, folders).GetInt("key"), 2);
  EXPECT_EQ(files.Read(outside), R"({"key": 7})");

  files.Refuse(preferences, std::errc::permission_denied);
  EXPECT_THAT([&] { Preferences(files, folders); },
              ThrowsMessage<Error>(AllOf(HasSubstr(preferences.string()), HasSubstr("denied"))));
  files.Allow(preferences);
  EXPECT_EQ(Preferences(files, folders).GetInt("key"), 2);
  EXPECT_TRUE(log.errors.empty());
}

// Sets an environment variable while it lives.
class Setting {
 public:
  Setting(const char* name, const std::filesystem::path& value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value.c_str(), true);
  }
  ~Setting() { _old ? setenv(_name, _old->c_str(), true) : unsetenv(_name); }
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;

 private:
  const char* _name;
  std::optional<std::string> _old;
};

TEST_F(StorageTest, ThePicturesFolderIsNamedInASettingsFileThatIsReadNoFurtherThanItsFewLines) {
  const Setting home("HOME", folders.data);
  const Setting config("XDG_CONFIG_HOME", folders.data / "config");
  const std::filesystem::path settings = folders.data / "config/user-dirs.dirs";
  files.CreateFolder(settings.parent_path());
  files.Write(settings, "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Photos\"\n");
  EXPECT_EQ(UserPicturesFolder(), folders.data / "Photos");

  const std::function<void()> strangeFiles[] = {
      [&] {
        files.Write(settings, "");
        std::filesystem::resize_file(settings, std::uintmax_t{4} << 30);  // With no line's end.
      },
      [&] { std::filesystem::create_symlink("/dev/zero", settings); },
      [&] { ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0); },  // Which no one writes.
  };
  for (const auto& make : strangeFiles) {
    files.Remove(settings);
    make();
    const MemoryRise memory;
    EXPECT_EQ(UserPicturesFolder(), folders.data / "Pictures");
    EXPECT_LT(memory.PeakMegabytes(), 10);
  }
}

}  // namespace
}  // namespace smithereens
