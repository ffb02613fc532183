// What a player's machine can do to the save files: fill up, die, refuse, or hold something else
// where a record should be.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <functional>

#include "core/profile/extended_user_profile.h"
#include "core/saves/save_system.h"
#include "core/session/common_data.h"
#include "engine/platform/device/device.h"
#include "progression/locations/location_data.h"
#include "puppet/lifecycle/puppet_data.h"
#include "screens/roulette/roulette_data.h"
#include "support/saves_test.h"
#include "weapons/catalogue/weapon_data.h"

namespace smithereens {

// A record that the writer may refuse.
struct UnwritableData : SaveableBase {
  std::string_view SavedType() const override { return "Test.UnwritableData, Tests"; }
  void Describe(Archive& archive) override {
    // Throwing before the member is described means that the archive gets nothing of this record
    // while the flag is set.
    if (fails) throw Error("no text for this");
    archive.Member("fails", fails);
  }
  bool fails = false;
};

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// What `run` throws. As nobody, when this is root, it is held back by permissions as a player is.
std::string Thrown(const std::function<void()>& run, bool asNobody) {
  // A run that throws no Error gives the word "nothing", so a caller that expects a message fails
  // on the text and needs no separate check.
  const auto thrown = [&run]() -> std::string {
    try {
      run();
    } catch (const Error& error) {
      return error.what();
    }
    return "nothing";
  };
  // Root may read files whatever their permissions, so a refusal would never show. Any other user
  // is held back already and can run in place.
  if (!asNobody || geteuid() != 0) return thrown();

  // The child works on a copy of this process's memory, so its message has to come back through a
  // pipe.
  int pipe[2];
  if (::pipe(pipe) != 0) return "no pipe";
  if (fork() == 0) {
    constexpr uid_t kNobody = 65534;
    // The group goes first, because a process that has given up root may no longer change it. All
    // three ids are set, so there is no way back to root, which is why this happens in a child:
    // the tests that follow keep their rights.
    const std::string message =
        setresgid(kNobody, kNobody, kNobody) == 0 && setresuid(kNobody, kNobody, kNobody) == 0
            ? thrown()
            : "root could not become nobody";
    [[maybe_unused]] const ssize_t written = write(pipe[1], message.data(), message.size());
    // Leaves without running destructors or exit handlers, so the child neither removes the
    // temporary folders that the parent still uses nor writes out buffered output a second time.
    _exit(0);
  }
  // While the parent held this end open, the read below would never see the end of the data and
  // would wait for ever.
  close(pipe[1]);
  std::string message;
  std::array<char, 256> block;
  // One read gives at most 256 bytes, and a longer message arrives in several. Zero, at the end of
  // the data, stops the loop, and so does an error.
  for (ssize_t count; (count = read(pipe[0], block.data(), block.size())) > 0;)
    message.append(block.data(), count);
  close(pipe[0]);
  // Collects the child once its output has been read. Waiting first could hang if the message
  // filled the pipe.
  wait(nullptr);
  return message;
}

// A file outside the data folder, which nothing in it may reach.
class SaveFilesTest : public SavesTest {
 protected:
  void SetUp() override {
    fs::create_directories(outside / "folder");
    files.Write(outside / "file", "outside");
    // Named like a real record, so that a save folder linked to this one would find something to
    // read or write over.
    files.Write(outside / "folder/PuppetData.sav", "outside");
  }

  void ExpectOutsideUntouched() {
    EXPECT_EQ(files.Read(outside / "file"), "outside");
    EXPECT_EQ(files.Read(outside / "folder/PuppetData.sav"), "outside");
    // The count catches a file added beside the existing one, which the two texts would not show.
    EXPECT_EQ(files.List(outside / "folder").size(), 1u);
  }

  // Must stay above the path, which is initialized from it: members are built in the order of
  // their declaration.
  TemporaryFolder outsideFolder;
  const fs::path outside = outsideFolder.Path();
};

TEST_F(SaveFilesTest, EachUnreadableFileIsKeptUnderItsOwnNameAndTheRecordStartsClean) {
  // Begins with a readable location number of 5, so a loader that kept what it had parsed before
  // the fault would give 5 and not the default of 1.
  const std::string half = R"({"location_number": 5, )";
  // Each text fails at a different point. The brackets nest 100,000 deep, 7e755 is beyond the
  // largest double of about 1.8e308, and the last text is valid JSON whose 9 MiB of spaces make it
  // too large.
  const std::pair<std::string, std::string> cases[] = {
      {"", "not JSON"},
      {half + R"("location_open)", "not JSON"},
      {"[5]", "the record is not an object"},
      {half + R"("x": )" + std::string(100'000, '['), "nested"},
      {half + R"("x": 7e755})", "a number out of range"},
      {half + std::string(9 << 20, ' ') + R"("x": 0})", "larger"}};
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(reason);
    log.errors.clear();
    Put("LocationData", text);
    DataContainer& saves = Start();
    EXPECT_EQ(saves.Get<LocationData>().LocationNumber(), 1);
    // Writes a good record at the name again, while the unreadable text stays under its numbered
    // one.
    saves.Save();
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("LocationData.sav"), HasSubstr(reason))));
  }
  for (int number = 0; const auto& [text, reason] : cases) {
    // The numbers follow the order of the cases, so no text set aside replaced an earlier one.
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing megabytes of text.
    EXPECT_TRUE(files.Read(PathOf(fmt::format("LocationData.sav.unreadable-{}", ++number))) ==
                text);
  }
}

// Only the entry itself moves, and what a link points to is neither read nor written.
TEST_F(SaveFilesTest, WhatIsNotAFileAtARecordsNameIsSetAsideItselfAndTheRecordWritten) {
  const fs::path record = PathOf("PuppetData.sav");
  // Opening some of these would never end well: /dev/zero has no end to read to, and opening a
  // pipe for reading waits until somebody writes. The entry's kind must therefore be looked at
  // before it is opened.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a link to a file", [&] { fs::create_symlink(outside / "file", record); }},
      {"a link to a device", [&] { fs::create_symlink("/dev/zero", record); }},
      {"a link loop", [&] { fs::create_symlink(record, record); }},
      {"a folder", [&] { fs::create_directories(record / "inner"); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(record.c_str(), 0666), 0); }}};
  files.CreateFolder(PathOf(""));
  for (int number = 1; const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    log.errors.clear();
    make();
    // Taken before the start, which moves the entry, and without following links, so that a link
    // is compared as a link and not as what it leads to.
    const fs::file_type type = fs::symlink_status(record).type();
    DataContainer& saves = Start();
    saves.Get<PuppetData>().IncreaseDeathCount();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("PuppetData.sav")));
    EXPECT_EQ(fs::symlink_status(fmt::format("{}.unreadable-{}", record.string(), number++)).type(),
              type);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(record)));
    saves.Save();
    // The count begins from nothing, so 1 shows both that the record started anew and that the
    // save reached the disk.
    EXPECT_EQ(Start().Get<PuppetData>().DeathCount(), 1);
    // Frees the name for the next case, whose entry could not be created over an existing file.
    fs::remove(record);
  }
  ExpectOutsideUntouched();
}

// A player may keep the save folder elsewhere, such as in a synced folder, and leave a link to it.
// A link that leads to no folder is set aside, and so is one inside the folder.
TEST_F(SaveFilesTest, ASaveFolderThatIsALinkToAFolderIsWhereTheRecordsAre) {
  const fs::path saves = folders.data / "Saves";
  const fs::path synced = outside / "synced/Saves";
  {
    DataContainer& first = Start();
    ExtendedUserProfile(first, clock).AddItem("Coins", 7);
    first.Save();
  }
  fs::create_directories(synced.parent_path());
  // The real folder moves away with its records, and the link then takes its place under the old
  // name.
  fs::rename(saves, synced);
  fs::create_symlink(synced, saves);
  // One record inside the linked folder is itself replaced by a link, to show that the rule for
  // single records still holds there.
  fs::remove(synced / "PuppetData.sav");
  fs::create_symlink(outside / "file", synced / "PuppetData.sav");
  {
    DiskFileSystem disk;  // Which syncs the folder, as the test's files do not.
    DataContainer linked(disk, folders, clock);
    ExtendedUserProfile profile(linked, clock);
    // The 7 was read through the link. The one added makes 8, which the next start and the file in
    // the synced folder must both show.
    EXPECT_EQ(profile.GetItemCount("Coins"), 7);
    profile.AddItem("Coins", 1);
    linked.Save();
  }
  EXPECT_EQ(ExtendedUserProfile(Start(), clock).GetItemCount("Coins"), 8);
  // Saving has left the link itself alone and has not put a real folder in its place.
  EXPECT_EQ(fs::read_symlink(saves), synced);
  EXPECT_THAT(files.Read(synced / "UserInventory.sav"), HasSubstr(R"("Coins": 8.0)"));
  EXPECT_TRUE(fs::is_symlink(synced / "PuppetData.sav.unreadable-1"));
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("PuppetData.sav")));
  ExpectOutsideUntouched();

  log.errors.clear();
  const std::pair<const char*, fs::path> nowhere[] = {{"a file", outside / "file"},
                                                      {"nothing", outside / "missing"}};
  for (int number = 1; const auto& [name, target] : nowhere) {
    SCOPED_TRACE(name);
    // Removes the link and not the folder that it leads to. In the second round the name is
    // already free, and removing nothing is no error.
    fs::remove(saves);
    fs::create_symlink(target, saves);
    // There is nothing to read behind either link, so the profile starts empty, the link is kept
    // under a numbered name and a real folder stands in its place.
    EXPECT_EQ(ExtendedUserProfile(Start(), clock).GetItemCount("Coins"), 0);
    EXPECT_EQ(fs::read_symlink(fmt::format("{}.unreadable-{}", saves.string(), number++)), target);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(saves)));
    fs::remove_all(saves);
  }
  EXPECT_THAT(log.errors, IsEmpty());
  // Neither of the new starts touched the synced folder, which still has its 8 coins.
  EXPECT_THAT(files.Read(synced / "UserInventory.sav"), HasSubstr(R"("Coins": 8.0)"));
}

// Whatever appears in the way during a run is set aside at the next save, which keeps everything.
TEST_F(SaveFilesTest, NoSaveIsLostToWhatStandsInItsWay) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a folder at the record", [&] { fs::create_directories(PathOf("PuppetData.sav/in")); }},
      {"a link loop at the record",
       [&] { fs::create_symlink(PathOf("PuppetData.sav"), PathOf("PuppetData.sav")); }},
      {"a link at the draft", [&] { fs::create_symlink(outside / "folder", PathOf(".draft")); }},
      {"a link at the ready", [&] { fs::create_symlink(outside / "folder", PathOf(".ready")); }},
      {"a file at the ready", [&] { files.Write(PathOf(".ready"), "x"); }},
      {"a link at the folder", [&] {
         // The whole folder goes, so what the save writes can come only from the records held in
         // memory.
         fs::remove_all(folders.data / "Saves");
         fs::create_symlink(outside / "folder", folders.data / "Saves");
       }}};
  // The count goes up by one with each case and is never reset, so a save lost in one case would
  // also show in those after it.
  for (int deaths = 1; const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    DataContainer& saves = Start();
    saves.Get<PuppetData>().IncreaseDeathCount();
    // Only the copy on disk is removed, to make room for the obstacle. The increased count is
    // still in memory.
    fs::remove_all(PathOf("PuppetData.sav"));
    make();
    saves.Save();
    EXPECT_EQ(Start().Get<PuppetData>().DeathCount(), deaths++);
  }
  EXPECT_THAT(log.errors, IsEmpty());
  ExpectOutsideUntouched();
}

// The old set is that of an earlier save, so that a lost folder or file shows.
TEST_F(SaveFilesTest, WhicheverOperationOfASaveFailsTheNextStartFindsTheOldSetOrTheNewWhole) {
  int reports = 0;
  Subscription reporting;
  std::map<std::string, std::string> old;
  // Makes a set with 5 coins, arms the given fault, then saves a changed set with 10. The result
  // is the number of changes that the second save made to the disk.
  const auto playAndSave = [&](int failingChange, void (FaultyFileSystem::*fail)(int)) {
    fs::remove_all(PathOf(""));
    // Makes the removal lasting, so that a power cut later in the run cannot bring back files of
    // the previous one.
    files.SyncAll();
    DataContainer& saves = Start();
    ExtendedUserProfile profile(saves, clock);
    profile.AddItem("Coins", 5);
    saves.Save();
    old = Records();
    // Subscribed only after the first save, so the reports are those of the save under the fault.
    reporting = saves.OnSaveFailed.Subscribe([&](const auto&) { ++reports; });
    profile.AddItem("Coins", 5);
    profile.AcceptGdpr();
    profile.WeaponData().Unlock(WeaponId::BFG);
    profile.CommonData().SetSessionNumber(9);
    const int before = files.ChangeCount();
    (files.*fail)(failingChange);
    saves.Save();
    // Zero disarms the fault, so the start that follows works on a disk that obeys again.
    files.FailChange(0);
    return files.ChangeCount() - before;
  };
  // A run with no fault counts the changes of one save, and that count sets how many points of
  // failure the loops below go through.
  const int operations = playAndSave(0, &FaultyFileSystem::FailChange);
  const auto saved = Records();
  ASSERT_GE(operations, 14 * 2);  // Each record is written, and moved into place.
  ASSERT_EQ(saved.size(), old.size());
  // The two sets must differ, or finding one of them would not tell which save survived.
  ASSERT_NE(saved, old);

  // After a power cut nobody is left to tell, and the set that the game saw stand may be lost.
  struct Fault {
    const char* name;
    void (FaultyFileSystem::*fail)(int);
    bool told;
  };
  const Fault faults[] = {
      {"a full disk", &FaultyFileSystem::FailChange, true},
      {"a death", &FaultyFileSystem::FailChangesFrom, true},
      {"a power cut", &FaultyFileSystem::CutPowerAtChange, false},
      {"a power cut out of order", &FaultyFileSystem::CutPowerOutOfOrderAtChange, false}};
  for (const auto& [fault, fail, told] : faults) {
    // Starting at 1 and ending at the last change puts each kind of fault at each single step of
    // the save.
    for (int nth = 1; nth <= operations; ++nth) {
      SCOPED_TRACE(fmt::format("{} at change {}", fault, nth));
      log.errors.clear();
      reports = 0;
      // This run takes its own old set, while the new one is still that of the faultless run. A
      // record whose text varied from run to run would match neither.
      playAndSave(nth, fail);
      // The start comes before the records are read, because it may still have to finish or drop
      // what the interrupted save left behind.
      const ExtendedUserProfile restarted(Start(), clock);
      EXPECT_EQ(log.errors.size(), 1u);
      const auto found = Records();
      // Whole sets are compared, so a mixture of old and new records fails even when each file is
      // readable by itself.
      EXPECT_TRUE(found == old || found == saved);
      if (told) {
        EXPECT_EQ(reports, found == old ? 1 : 0);  // Once the new set stands, it is no loss.
      }
      EXPECT_EQ(restarted.GetItemCount("Coins"), found == old ? 5 : 10);
      // Whatever was left ready has been dealt with by the start, so it cannot be applied over a
      // later save.
      EXPECT_FALSE(files.Exists(PathOf(".ready")));
    }
  }
}

// A disk that loses what a folder holds as it renames it: the set written never counts, the last
// one stays whole, and the next save, on a disk that keeps its files, writes it all.
TEST_F(SaveFilesTest, ASetThatTheDiskDidNotKeepWholeAsItRenamedItsFolderNeverCounts) {
  using enum FaultyFileSystem::RenamedFolders;
  for (const auto kept : {Empty, OneShort}) {
    SCOPED_TRACE(kept == Empty ? "empty" : "one short");
    fs::remove_all(PathOf(""));
    log.errors.clear();
    DataContainer& saves = Start();
    ExtendedUserProfile profile(saves, clock);
    profile.AddItem("Coins", 5);
    saves.Save();
    const auto old = Records();
    std::vector<std::string> reports;
    const Subscription reporting = saves.OnSaveFailed.Subscribe([&](const auto& failures) {
      // The causes of all reports go into one list, so the check below allows a single cause in
      // total.
      for (const SaveFailure& failure : failures) reports.push_back(failure.cause);
    });
    profile.AddItem("Coins", 5);
    // Armed after the first save, so there is a whole set of 5 coins to fall back on.
    files.KeepOfRenamedFolders(kept);
    saves.Save();
    EXPECT_THAT(reports, ElementsAre(HasSubstr("did not keep")));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("did not keep")));
    EXPECT_EQ(Records(), old);
    EXPECT_FALSE(files.Exists(PathOf(".ready")));
    EXPECT_EQ(ExtendedUserProfile(Start(), clock).GetItemCount("Coins"), 5);

    files.KeepOfRenamedFolders(Whole);
    DataContainer& next = Start();
    // The new container loaded the 5 coins of the old set, so one more makes 6. A result of 11
    // would mean that the incomplete set had counted after all.
    ExtendedUserProfile(next, clock).AddItem("Coins", 1);
    next.Save();
    EXPECT_EQ(ExtendedUserProfile(Start(), clock).GetItemCount("Coins"), 6);
  }
}

// Nothing is set aside or reset, and the next start, once the machine lets it, finds it all.
TEST_F(SaveFilesTest, AFileThatTheMachineRefusesStopsTheStartAndCostsNothing) {
  {
    DataContainer& saves = Start();
    ExtendedUserProfile profile(saves, clock);
    profile.AddItem("Coins", 5);
    saves.Save();
  }
  const auto before = Records();
  const fs::path weapons = PathOf("WeaponData.sav");
  // A record in the ready folder, as a save leaves it when it is cut short before moving its files
  // into place.
  const fs::path cutShort = PathOf(".ready/WeaponData.sav");
  struct Cause {
    const char* reason;
    std::function<void()> make;
    std::function<void()> remove;
    bool asNobody = false;
  };
  const Cause causes[] = {
      {"Input/output error", [&] { files.Refuse(weapons, std::errc::io_error); },
       [&] { files.Allow(weapons); }},
      {"Permission denied",
       [&] {
         // The other user must be able to get as far as the record, or the refusal would come from
         // a folder above it and name the wrong thing.
         fs::permissions(folder.Path(), fs::perms::others_all, fs::perm_options::add);
         fs::permissions(weapons, fs::perms::none);
       },
       [&] { fs::permissions(weapons, fs::perms::owner_read | fs::perms::owner_write); }, true},
      {"Input/output error",
       [&] {
         files.CreateFolder(PathOf(".ready"));
         // The same text as the record in place, so finishing the interrupted save leaves the set
         // equal to the one before.
         files.Write(cutShort, before.at("WeaponData.sav"));
         files.Refuse(cutShort, std::errc::io_error);
       },
       [&] { files.Allow(cutShort); }}};
  for (const Cause& cause : causes) {
    SCOPED_TRACE(cause.reason);
    cause.make();
    EXPECT_THAT(Thrown([this] { Start(); }, cause.asNobody),
                AllOf(HasSubstr("WeaponData.sav"), HasSubstr(cause.reason)));
    cause.remove();
    // Checked before the next start, so a record lost by the refused start cannot be hidden by
    // what a successful one writes.
    EXPECT_EQ(Records(), before);
    const ExtendedUserProfile profile(Start(), clock);
    EXPECT_EQ(profile.GetItemCount("Coins"), 5);
    EXPECT_EQ(Records(), before);
    // No folder is left, so the start that succeeded has finished with the ready one as well.
    EXPECT_THAT(files.List(PathOf("")), Not(Contains(testing::Field(&FileEntry::isFile, false))));
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

// A save that keeps nothing is told with every cause, and the next one writes the whole set.
TEST_F(SaveFilesTest, ARecordThatCannotBeWrittenHoldsBackTheWholeSave) {
  // Each case switches one record between a value that can be written and one that cannot: a
  // number that is not a number in the first, a throw while describing in the second.
  const std::pair<const char*, std::function<void(DataContainer&, bool)>> cases[] = {
      {"free_spin_cooldown is not in range",
       [](DataContainer& saves, bool fails) {
         saves.Get<RouletteData>().FreeSpinCooldown = fails ? std::nanf("") : 5;
       }},
      {"no text for this",
       [](DataContainer& saves, bool fails) { saves.Get<UnwritableData>().fails = fails; }}};
  for (const auto& [reason, make] : cases) {
    SCOPED_TRACE(reason);
    fs::remove_all(PathOf(""));
    log.errors.clear();
    DataContainer& saves = Start();
    ExtendedUserProfile profile(saves, clock);
    // Brings the record into the container in its writable state before the set on disk is noted.
    make(saves, false);
    const auto before = Records();
    std::vector<std::vector<std::string>> reports;
    const Subscription reporting =
        saves.OnSaveFailed.Subscribe([&](const std::vector<SaveFailure>& failures) {
          reports.push_back({});
          for (const SaveFailure& failure : failures) reports.back().push_back(failure.cause);
        });
    profile.AddItem("Coins", 5);
    make(saves, true);
    saves.Save();
    // One report with one cause: the records that could have been written are not listed as
    // failures.
    ASSERT_THAT(reports, ElementsAre(ElementsAre(HasSubstr(reason))));
    EXPECT_EQ(Records(), before);
    // The failed save leaves no folder of half-finished files behind.
    EXPECT_THAT(files.List(PathOf("")), Not(Contains(testing::Field(&FileEntry::isFolder, true))));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr(reason)));

    make(saves, false);
    saves.Save();
    // Still the one report from before, so the second save went through without a failure.
    EXPECT_EQ(reports.size(), 1u);
    // The 5 coins were added before the save that failed. They stayed in memory, and the next save
    // wrote them.
    EXPECT_EQ(ExtendedUserProfile(Start(), clock).GetItemCount("Coins"), 5);
  }
}

TEST_F(SaveFilesTest, AnUnreadableFileThatCannotBeMovedIsNotWrittenOver) {
  Put("PuppetData", "precious");
  DataContainer& saves = Start();
  // The next change to the disk fails, which here is the attempt to move the unreadable file
  // aside.
  files.FailChange(1);
  saves.Get<PuppetData>().IncreaseDeathCount();
  EXPECT_EQ(Text("PuppetData"), "precious");

  // The fault strikes once, so this save can move the old text aside first and then write the
  // record in its place.
  saves.Save();
  EXPECT_EQ(files.Read(PathOf("PuppetData.sav.unreadable-1")), "precious");
  EXPECT_EQ(Start().Get<PuppetData>().DeathCount(), 1);
}

// What the player can do follows from what the machine says, once after the causes.
TEST_F(SaveFilesTest, TheAdviceOfAFailedSaveFollowsItsCause) {
  const std::string saves = PathOf("").parent_path().string();
  // std::errc has no name for EDQUOT, so the error number is cast: the enumeration's values are
  // those of errno.
  const std::pair<std::errc, std::string> cases[] = {
      {std::errc::no_space_on_device,
       "Free some space on the disk by deleting files that you do not need."},
      {static_cast<std::errc>(EDQUOT),
       "Delete some of your files: your share of the disk is used up."},
      {std::errc::file_too_large,
       "Raise the limit on the size of the files that the game may write (ulimit -f)."},
      {std::errc::too_many_files_open,
       "Restart the game, or raise its limit on open files (ulimit -n)."},
      {std::errc::too_many_files_open_in_system,
       "Close some other programs: the system has too many files open."},
      {std::errc::read_only_file_system,
       "Make the disk of " + saves + " writable, or keep the game's data on another."},
      {std::errc::permission_denied, "Let the game write to " + saves + "."},
      {std::errc::operation_not_permitted, "Let the game write to " + saves + "."},
      {std::errc::io_error, "Check the disk, and let the game write to " + saves + "."}};
  for (const auto& [reason, advice] : cases) {
    // The text is asked of the system and not written out here, so the test does not depend on the
    // wording of its messages.
    const std::string cause = std::make_error_code(reason).message();
    SCOPED_TRACE(cause);
    RecordingDevice device;
    DataContainer& container = Start();
    const SaveFailureAlert alert(container, device);
    container.Get<PuppetData>().IncreaseDeathCount();
    // Armed after the record has been changed, so that it is the save that meets the error.
    files.FailChangeFor(1, reason);
    container.Save();
    // Only the end of the alert is fixed: the cause, a blank line, the advice and the note on
    // trying again. What stands before the colon is left free.
    EXPECT_THAT(device.alerts,
                ElementsAre(testing::EndsWith(": " + cause + "\n\n" + advice +
                                              "\nIt tries again whenever its window loses focus, "
                                              "and when it closes.")));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr(cause)));
    // Emptied so that the next case finds only its own error in the log.
    log.errors.clear();
  }
}

}  // namespace
}  // namespace smithereens
