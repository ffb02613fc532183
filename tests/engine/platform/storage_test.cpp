#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/storage/preferences.h"

namespace smithereens {
namespace {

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

TEST_F(StorageTest, KeepsBytesAndDescribesFiles) {
  const std::string bytes(200'000, '\0');
  files.Append(file, bytes);
  files.Append(file, "end");
  files.CreateFolder(folders.data / "a/b");
  std::filesystem::create_symlink("loop", folders.data / "loop");

  EXPECT_EQ(files.Read(file), bytes + "end");
  EXPECT_THAT(files.List(folders.data),
              ElementsAre(Field(&FileEntry::isFolder, true), Field(&FileEntry::size, 200'003)));
  EXPECT_TRUE(files.List(folders.data / "missing").empty());
}

TEST_F(StorageTest, FailuresNameThePathAndTheReason) {
  EXPECT_THAT([&] { files.Read(file); },
              ThrowsMessage<Error>(HasSubstr(file.string() + ": No such file")));
  EXPECT_THAT([&] { files.Read(folders.data); }, ThrowsMessage<Error>(HasSubstr("Is a directory")));
  EXPECT_THAT([&] { files.Write("/dev/full", "x"); }, ThrowsMessage<Error>(HasSubstr("No space")));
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
  for (const char* text : {"", "{\"key\": 1", "[1]", "{\"key\": \"on\"}"}) {
    files.Write(folders.data / "preferences.json", text);
    EXPECT_FALSE(Preferences(files, folders).HasKey("key")) << text;
  }
  EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace smithereens
