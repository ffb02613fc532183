/*
 * Checks the save system from the player's side: which files a start creates, how values look as
 * text, and how complete, partial or damaged text is read back. Many tests follow one path: Put
 * places record files, Start opens a container over them, a profile reads or changes the records,
 * and Save and Text show what was written. The fixture's files outlive a container, so a second
 * Start in the same test reads what the first one left. Tests of parsing alone skip the files and
 * call Archive directly on a single record, and the photo tests at the end need no fixture.
 */
#include "support/saves_test.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/profile/extended_user_profile.h"
#include "core/profile/player_data.h"
#include "core/profile/playtime.h"
#include "core/profile/user_inventory.h"
#include "core/saves/save_system.h"
#include "core/session/common_data.h"
#include "core/session/time_data.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/platform/platform.h"
#include "progression/characters/character_data.h"
#include "progression/locations/location_data.h"
#include "puppet/lifecycle/puppet_data.h"
#include "screens/photos/crop_photo_data.h"
#include "screens/roulette/roulette_data.h"
#include "services/ads/ads_data_container.h"
#include "weapons/catalogue/weapon_data.h"

namespace smithereens {

namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Json = nlohmann::ordered_json;

// The class name in a record's "$type", then its keys in order.
std::string KeysOf(const std::string& text) {
  // Json is the ordered variant, which keeps members as they stand in the text. The sorted variant
  // would lose the order that this helper is there to report.
  const Json json = Json::parse(text);
  std::string keys = json.at("$type").get<std::string>();
  // "$type" holds the class, a comma and the assembly, so "Game.PhotoTake.CropPhotoData,
  // Smithereens" becomes "Game.PhotoTake.CropPhotoData". A type with no comma makes erase throw,
  // which fails the test.
  keys.erase(keys.find(','));
  EXPECT_EQ(json.begin().key(), "$type");
  for (auto member = ++json.begin(); member != json.end(); ++member) keys += " " + member.key();
  return keys;
}

// Save is not called here, so the files have to exist as soon as the records are made.
TEST_F(SavesTest, TheFirstStartWritesEveryRecordWithItsTypeAndKeysInOrder) {
  DataContainer& saves = Start();
  const ExtendedUserProfile profile(saves, clock);
  // The profile alone accounts for 14 records. The ads record is the fifteenth and is there only
  // because it is asked for.
  saves.Get<AdsDataContainer>();

  // A line is the full class name followed by its keys in the order of the file, separated by
  // single spaces, exactly as KeysOf returns them. Renaming or moving a key changes the saved
  // format and has to be matched here.
  const std::string_view expected[] = {
      "com.lumora.userprofile.UserInventory inventoryItems",
      "com.lumora.userprofile.PlayerData dataInitialized level installTime startLevelTime "
      "lastLevelResult lastLevelNumber lastLevelProgress gdprAccepted idfaAccepted "
      "currentSessionStartUtcTime playtime intFields floatFields booleanFields stringFields "
      "doubleFields",
      "Game.Experience.ExperienceData experience_level experience_value",
      "Game.Levels.LocationData current_location_id location_number location_open_state "
      "location_open_progress",
      "Game.Characters.CharacterData current_character_id previous_character_id characters "
      "promoted_characters_skipped promotion_state promotion_deaths promotion_hits promotion_count "
      "promotion_time",
      "Game.Weapon.WeaponData current_weapon unlocked_weapon unlocked_never_used_weapon Current",
      "Game.Puppet.Data.PuppetData puppet_death_count puppet_revive_count",
      "Game.Promotions.PromotionData weapon_promotion_count plus_promotion_count "
      "next_promo_available_time weapon_change_count",
      "Game.PhotoTake.CropPhotoData cropPhotosData selectedIndex mainIndex uniqApplied crop_count "
      "custom_image_was_selected_at_least_once",
      "UI.RouletteLogic.Data.RouletteData total_spin_free total_spin_ads free_spins_without_reward "
      "ads_spins_without_reward promotion_count free_spin_cooldown FreeSpinCooldown",
      "Game.Data.UiData _defaultValuesSet _galleryBuyFirstWeapon _drawEnterMenu "
      "_drawTutorialPassed _takePhotoEnterMenu _takePhotoTutorialPassed",
      "Infrastructure.TimeLogic.TimeData last_session last_saved_time LastSession LastSavedTime",
      "Game.Data.KO.KOData ko_window_show_count",
      "Game.Data.CommonData session_number at_least_one_item_was_unlock AtLeastOneItemWasUnlock "
      "SessionNumber",
      "com.lumora.ads.Runtime.Data.AdsDataContainer nextShowInterTime"};
  for (const std::string_view line : expected) {
    const std::string_view type = line.substr(0, line.find(' '));
    // The file is named after the last part of the class name, so "Game.Data.KO.KOData" is looked
    // up as "KOData".
    EXPECT_EQ(KeysOf(Text(std::string(type.substr(type.rfind('.') + 1)))), line);
  }
  // The loop only sees records that are listed, so the count is what catches an extra file.
  EXPECT_EQ(files.List(PathOf("")).size(), std::size(expected));
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(SavesTest, ValuesAreWrittenInTheirStatedForms) {
  // The offset of -210 minutes is -03:30 and the start gains 1.2345 seconds. Local time
  // 20:30:01.2345 on 31 December is thus 00:00:01.2345 UTC on 1 January, and the text must carry
  // seven fraction digits and the offset.
  clock.utcOffset = -210min;
  clock.start += 1234500us;
  DataContainer& saves = Start();
  ExtendedUserProfile profile(saves, clock);
  profile.AddItem("Coins", 250);
  profile.AddItem("Dust", 1e30);
  // 0.1f has no exact binary form. Widened to double it would print as 0.10000000149011612, so the
  // expected "0.1" shows that floats are written in their own short form.
  profile.LocationlData().SetLocationProgress(LocationId::Forest, 0.1f);
  profile.WeaponData().SetCurrentWeapon(WeaponId::Electricity);
  profile.CropPhotoData().SavePhoto("QUJD", 105, 140);
  saves.Save();

  // Whole amounts keep a decimal point, even in front of an exponent. The line breaks and the six
  // spaces are part of the check.
  EXPECT_THAT(Text("UserInventory"),
              HasSubstr("\n      \"Coins\": 250.0,\n      \"Dust\": 1.0e+30\n"));
  EXPECT_THAT(Text("LocationData"),
              AllOf(HasSubstr(R"("Basement": 1.0,)"), HasSubstr(R"("Forest": 0.1,)")));
  // A weapon is written as its number when it is a value, here 16 for Electricity, but by its name
  // when it is a key of the unlocked map.
  EXPECT_THAT(Text("WeaponData"),
              AllOf(HasSubstr(R"("Current": 16)"), HasSubstr(R"("Jedi_Saber": false)")));
  // No level result was set, and an absent string is written as null rather than left out.
  EXPECT_THAT(Text("PlayerData"), AllOf(HasSubstr(R"("lastLevelResult": null)"),
                                        HasSubstr("Runtime.Base.Fields.IntFieldsContainer, ")));
  EXPECT_THAT(Text("TimeData"), HasSubstr(R"("2024-12-31T20:30:01.2345000-03:30")"));
  // Both the list and its elements carry a "$type", and the elements sit under "$values". The raw
  // string pins the two-space indent as well.
  EXPECT_THAT(Text("CropPhotoData"), HasSubstr(R"({
  "$type": "Game.PhotoTake.CropPhotoData, Smithereens",
  "cropPhotosData": {
    "$type": "std.vector[[Game.PhotoTake.PhotoData, Smithereens]], std",
    "$values": [
      {
        "$type": "Game.PhotoTake.PhotoData, Smithereens",
        "savedPhoto": "QUJD",
        "id": 0,)"));
}

TEST_F(SavesTest, HandWrittenFilesOfEveryShapeAreReadOverTheDefaults) {
  // Neither the foreign type names nor the unknown key may matter. The "$type" inside "items" must
  // not turn into an item either, which is why the category is later expected to hold Coins alone.
  Put("UserInventory", R"({"$type": "Anything.Else, Other", "unknown": [1],
    "inventoryItems": {"$type": "Map, Other", "items": {"$type": "Map, Other", "Coins": 12}}})");
  Put("PlayerData",
      R"({"lastLevelResult": "won", "intFields": {"fields": {"lives": {"value": 3}}}})");
  Put("WeaponData", R"({"Current": 2, "current_weapon": 9, "unlocked_weapon": {"Sword": true}})");
  Put("CropPhotoData", R"({"uniqApplied": {"$values": [4, 5]},
    "cropPhotosData": {"$values": [{"savedPhoto": "QQ==", "id": 5, "index": 5}]}})");
  // Noon at +02:00 is 10:00 UTC, so the two moments differ only by the fraction and the offset.
  // The fraction .1234567 is 123456700 nanoseconds.
  Put("TimeData", R"({"last_session": "2025-03-01T12:00:00.1234567+02:00",
    "LastSavedTime": "2025-03-01T10:00:00Z"})");
  // Both spellings of the cooldown are present with different values. FreeSpinCooldown wins with
  // 42.5, although free_spin_cooldown comes later in the text.
  Put("RouletteData", R"({"FreeSpinCooldown": 42.5, "free_spin_cooldown": 1.0})");
  Put("CommonData", R"({"SessionNumber": 7})");

  ExtendedUserProfile profile(Start(), clock);
  EXPECT_EQ(profile.GetItemCount("Coins"), 12);
  EXPECT_THAT(profile.GetItemsByCategory("items"), ElementsAre("Coins"));
  EXPECT_EQ(profile.LastLevelResult(), "won");
  EXPECT_EQ(profile.PlayerData().intFields.GetField("lives").Value(), 3);
  EXPECT_EQ(profile.WeaponData().Current(), WeaponId::Jedi_Saber);
  EXPECT_TRUE(profile.WeaponData().IsUnlocked(WeaponId::Sword));
  // The file names only Sword. Tap is still unlocked because the map is merged into the defaults
  // instead of replacing them.
  EXPECT_TRUE(profile.WeaponData().IsUnlocked(WeaponId::Tap));
  EXPECT_EQ(profile.CropPhotoData().UniqAppliedCount(), 2);
  EXPECT_EQ(profile.CropPhotoData().GetPhoto(5)->savedPhoto, "QQ==");
  const UtcTime ten = std::chrono::sys_days(2025y / 3 / 1) + 10h;
  EXPECT_EQ(profile.TimeData().LastSession(), (LocalDateTime{ten + 123456700ns, 120min}));
  EXPECT_EQ(profile.TimeData().LastSavedTime(), LocalDateTime{ten});
  EXPECT_EQ(profile.RouletteData().FreeSpinCooldown, 42.5f);
  EXPECT_EQ(profile.CommonData().SessionNumber(), 7);
  EXPECT_THAT(log.lines, IsEmpty());
}

// Only a text that is no JSON object at all costs a record.
TEST_F(SavesTest, AValueOfTheWrongKindKeepsItsDefaultAndTheRestOfTheRecordIsRead) {
  // 5.0 is whole and counts as the integer 5. The name "Forest" is no id, "yes" is no boolean and
  // 1e60 is beyond a float, so those three keep their defaults while their neighbours are read.
  Put("LocationData", R"({"location_number": 5.0, "current_location_id": "Forest",
    "location_open_state": {"Space": "yes", "Forest": true},
    "location_open_progress": {"Forest": 1e60, "Space": 0.5}})");
  // A bad element is dropped from its list and the others stay: "x" goes and 4 and 5 remain, the
  // bare 7 goes and the photo remains. 2.5 is not whole, so selectedIndex stays 0.
  Put("CropPhotoData",
      R"({"selectedIndex": 2.5, "mainIndex": 3, "uniqApplied": {"$values": [4, "x", 5]},
    "cropPhotosData": {"$values": [7, {"savedPhoto": "QQ==", "id": 5, "index": 5}]}})");
  Put("UserInventory", R"({"inventoryItems": {"items": {"Coins": "many", "Gems": 3}}})");
  Put("TimeData",
      R"({"last_session": "2025-02-30T00:00:00Z", "LastSavedTime": "2025-03-01T10:00:00Z"})");
  // 3000000000 is above 2147483647, the largest 32-bit int, so the session number stays 0 instead
  // of wrapping to a negative one.
  Put("CommonData", R"({"SessionNumber": 3000000000, "at_least_one_item_was_unlock": true})");

  // 30 February does not exist, so last_session has to fall back to its default. That default is
  // built from the same clock here to compare against.
  TimeData defaultTimes;
  defaultTimes.InitDefaultData(clock);
  // The first run reads the damaged files, warns and saves. The second reads what the first saved,
  // and must find the same values with nothing left to warn about.
  for (int run = 0; run < 2; ++run) {
    DataContainer& saves = Start();
    const ExtendedUserProfile profile(saves, clock);
    EXPECT_EQ(profile.LocationlData().LocationNumber(), 5);
    EXPECT_EQ(profile.LocationlData().CurrentLocation(), LocationId::Basement);
    EXPECT_TRUE(profile.LocationlData().IsUnlocked(LocationId::Forest));
    EXPECT_FALSE(profile.LocationlData().IsUnlocked(LocationId::Space));
    EXPECT_EQ(profile.LocationlData().GetLocationProgress(LocationId::Forest), 0);
    EXPECT_EQ(profile.LocationlData().GetLocationProgress(LocationId::Space), 0.5f);
    EXPECT_EQ(profile.CropPhotoData().SelectedId(), 0);
    EXPECT_EQ(profile.CropPhotoData().MainIndex(), 3);
    EXPECT_EQ(profile.CropPhotoData().UniqAppliedCount(), 2);
    EXPECT_EQ(profile.CropPhotoData().SavedPhotoCount(), 1);
    // A missing photo has to stop the test here, as the next line goes through the pointer.
    ASSERT_NE(profile.CropPhotoData().GetPhoto(5), nullptr);
    EXPECT_EQ(profile.CropPhotoData().GetPhoto(5)->savedPhoto, "QQ==");
    EXPECT_FALSE(profile.HasItem("Coins"));
    EXPECT_EQ(profile.GetItemCount("Gems"), 3);
    EXPECT_EQ(profile.TimeData().LastSession(), defaultTimes.LastSession());
    EXPECT_EQ(profile.TimeData().LastSavedTime(),
              LocalDateTime{std::chrono::sys_days(2025y / 3 / 1) + 10h});
    EXPECT_EQ(profile.CommonData().SessionNumber(), 0);
    EXPECT_TRUE(profile.CommonData().AtLeastOneItemWasUnlock());
    saves.Save();
    if (run == 0) {
      // A warning names the file, then the path of the value with dots between the steps. List
      // elements go by their position from 0, so "x" in [4, "x", 5] is uniqApplied.$values.1.
      for (const char* warning :
           {"LocationData.sav keeps a default: current_location_id is not",
            "location_open_state.Space is not", "location_open_progress.Forest is not in range",
            "CropPhotoData.sav keeps a default: selectedIndex is not",
            "uniqApplied.$values.1 is not", "cropPhotosData.$values.0 is not an object",
            "items.Coins is not", "last_session is not a date", "SessionNumber is not in range"})
        EXPECT_THAT(log.lines, testing::Contains(HasSubstr(warning)));
      EXPECT_THAT(log.errors, IsEmpty());
      EXPECT_EQ(files.List(PathOf("")).size(), 14u);  // Nothing is set aside.
      // Emptied so that the check after the loop sees only what the second run logs.
      log.lines.clear();
    }
  }
  EXPECT_THAT(log.lines, IsEmpty());
}

// The cases are a time cut short, a letter in the offset, a day that does not exist, a moment with
// no offset, and an offset with no moment. Read must report exactly one ignored value for each.
TEST_F(SavesTest, AMalformedMomentKeepsItsDefault) {
  for (const char* moment : {"2025-01-01T6+00:00", "2025-02-01T00:00:48.8-L1:00",
                             "2025-02-30T00:00:00Z", "2025-02-01T00:00:48", "Z"}) {
    TimeData record;
    EXPECT_THAT(Archive::Read(record, fmt::format(R"({{"last_session": "{}"}})", moment)),
                ElementsAre("last_session is not a date and time"))
        << moment;
    EXPECT_EQ(record.LastSession(), LocalDateTime{}) << moment;
  }
}

// A moment that an older game wrote in 32 bits reads as one past 2038 does, and what is out of the
// range of 64 bits, or not whole, keeps the default.
TEST_F(SavesTest, AStoredMomentReadsWhateverItsSizeWithinSixtyFourBits) {
  // The cases sit on both sides of the limits: the largest and smallest 64-bit values are read,
  // and one past the largest is refused. -2085978486 is 2208988810 less 2^32, and is read as the
  // negative number it is. A trailing ".0" is still whole, while ".5" and a quoted number are
  // refused.
  const std::pair<const char*, std::optional<UnixSeconds>> cases[] = {
      {"1735689600", 1735689600},
      {"2147483647", 2147483647},
      {"2208988800", 2208988800},
      {"2208988800.0", 2208988800},
      {"-2085978486", -2085978486},
      {"9223372036854775807", std::numeric_limits<UnixSeconds>::max()},
      {"-9223372036854775808", std::numeric_limits<UnixSeconds>::min()},
      {"9223372036854775808", std::nullopt},
      {"9.3e18", std::nullopt},
      {"1e300", std::nullopt},
      {"2208988800.5", std::nullopt},
      {"\"2208988800\"", std::nullopt}};
  for (const auto& [text, read] : cases) {
    SCOPED_TRACE(text);
    PlayerData record;
    // Neither 0 nor one of the cases, so a value that was left alone can be told from one that was
    // read or reset.
    record.installTime = 7;
    const std::vector<std::string> ignored =
        Archive::Read(record, fmt::format(R"({{"installTime": {}}})", text));
    EXPECT_EQ(record.installTime, read.value_or(7));
    EXPECT_EQ(ignored.size(), read ? 0u : 1u);
    if (read) {
      // What was read is written back as a plain integer, so 2208988800.0 comes out as 2208988800.
      EXPECT_THAT(Archive::Write(record), HasSubstr(fmt::format(R"("installTime": {},)", *read)));
    }
  }
}

// An id can have the right kind and still name nothing. Such an id gives way to the default
// without costing the other values of its record, so location_number 6 and the unlocked Santa are
// kept.
TEST_F(SavesTest, AnUndeclaredIdFallsBackToItsDefaultAndTheRestIsKept) {
  Put("LocationData", R"({"current_location_id": 1, "location_number": 6})");
  Put("CharacterData",
      R"({"current_character_id": -4, "characters": {"Nobody": false, "Santa": true}})");
  Put("WeaponData", R"({"current_weapon": 15})");

  const ExtendedUserProfile profile(Start(), clock);
  EXPECT_EQ(profile.LocationlData().CurrentLocation(), LocationId::Basement);
  EXPECT_EQ(profile.LocationlData().LocationNumber(), 6);
  EXPECT_EQ(profile.CharacterData().Current(), CharacterId::Stickman);
  EXPECT_THAT(profile.CharacterData().GetUnlocked(),
              ElementsAre(CharacterId::Stickman, CharacterId::Santa));
  EXPECT_EQ(profile.WeaponData().Current(), WeaponId::Tap);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SavesTest, AHookRunsOnceBeforeEachSave) {
  struct Hook : IPreSaveHook {
    void Execute() override { puppet->IncreaseDeathCount(); }
    PuppetData* puppet = nullptr;
  } hook;
  DataContainer& saves = Start();
  // Has to be set before the first Save, as Execute goes through the pointer. Get returns the
  // container's own record, so the hook's change ends up in the saved file.
  hook.puppet = &saves.Get<PuppetData>();
  saves.AddHook(hook);
  // The repeated add is refused with an error and leaves a single registration. One remove is
  // therefore enough, the second remove is an error too, and the last Save no longer runs the
  // hook.
  saves.AddHook(hook);
  saves.Save();
  saves.RemoveHook(hook);
  saves.RemoveHook(hook);
  saves.Save();

  EXPECT_EQ(Start().Get<PuppetData>().DeathCount(), 1);
  EXPECT_THAT(log.errors, ElementsAre("Try to add hook, which already added!",
                                      "Try to remove hook, which no added!"));
}

TEST_F(SavesTest, OnlyTryUpdatesKeepACountFromGoingNegative) {
  UserProfile profile(Start(), clock);
  int updates = 0;
  const Subscription counting = profile.OnInventoryUpdated.Subscribe([&] { ++updates; });

  // The refused update still leaves an entry for "x" with a count of 0, which the later AddItem of
  // -5 takes to -5.
  EXPECT_FALSE(profile.TryUpdateItem("x", -5));
  EXPECT_TRUE(profile.HasItem("x"));
  EXPECT_TRUE(profile.TryUpdateWallet("x", 8));
  EXPECT_EQ(updates, 0);

  profile.AddItem("x", -5);
  EXPECT_EQ(profile.GetItemCount("x"), -5);
  // The wallet and the items are separate categories, so the same name holds 8 in one and -5 in
  // the other.
  EXPECT_EQ(profile.GetCurrencyCount("x"), 8);
  EXPECT_EQ(updates, 1);
}

TEST_F(SavesTest, TheProfilesOtherOperationsAnnounceThemselvesAndAreSaved) {
  {
    DataContainer& saves = Start();
    UserProfile profile(saves, clock);
    int walletUpdates = 0;
    int inventoryUpdates = 0;
    const Subscription wallet = profile.OnWalletUpdate.Subscribe([&] { ++walletUpdates; });
    const Subscription items = profile.OnInventoryUpdated.Subscribe([&] { ++inventoryUpdates; });
    profile.ResetWallet("Gems");
    profile.ResetItem("Rope");
    // Resetting an item that was just reset is still announced. The five inventory updates are two
    // resets, two adds and one clear.
    profile.ResetItem("Rope");
    profile.AddItemByCategory("bag", "b", 1);
    profile.AddItemByCategory("bag", "a", 2);
    // Items come back in the order they were added, not sorted by name.
    EXPECT_THAT(profile.GetItemsByCategory("bag"), ElementsAre("b", "a"));
    profile.ClearCategoryItems("bag");
    EXPECT_THAT(profile.GetItemsByCategory("bag"), IsEmpty());
    EXPECT_EQ(walletUpdates, 1);
    EXPECT_EQ(inventoryUpdates, 5);

    profile.SetInstallTime(100);
    profile.UpPlayerLevel();
    profile.SetLastLevelNumber(3);
    profile.SetStartLevelTime(50);
    profile.SetLastLevelResult("win");
    profile.SetLastLevelProgress(0.5f);
    profile.AcceptIdfa();

    IntFieldsContainer& fields = profile.PlayerData().intFields;
    fields.AddField("lives", 3);
    EXPECT_THAT([&] { fields.AddField("lives", 4); },
                testing::ThrowsMessage<Error>("Container already have field : lives"));
    EXPECT_THAT([&] { fields.GetField("keys"); },
                testing::ThrowsMessage<Error>("Not found field : keys"));
    int changes = 0;
    const Subscription changing =
        fields.GetField("lives").OnValueChanged.Subscribe([&](int value) { changes += value; });
    // The field was added with 3, and setting 3 again is still announced. The sum of 3 stands for
    // one call with that value.
    fields.GetField("lives").SetValue(3);
    EXPECT_EQ(changes, 3);
    saves.Save();
  }
  // The first profile and its container reference are out of scope, so what follows comes from the
  // files. Gems and Rope were only reset, which shows that entries are kept without a count, and
  // the cleared "bag" stays as a category.
  const UserProfile profile(Start(), clock);
  EXPECT_TRUE(profile.HasItemByCategory("wallet", "Gems"));
  EXPECT_TRUE(profile.HasItem("Rope"));
  EXPECT_THAT(Text("UserInventory"), HasSubstr(R"("bag": {)"));
  EXPECT_TRUE(profile.DataInitialized());
  EXPECT_EQ(profile.InstallTime(), 100);
  EXPECT_EQ(profile.Level(), 1);
  EXPECT_EQ(profile.LastLevelNumber(), 3);
  EXPECT_EQ(profile.StartLevelTime(), 50);
  EXPECT_EQ(profile.LastLevelResult(), "win");
  EXPECT_EQ(profile.LastLevelProgress(), 0.5f);
  EXPECT_TRUE(profile.IdfaAccepted());
  EXPECT_FALSE(profile.GdprAccepted());
  EXPECT_TRUE(profile.PlayerData().intFields.HasField("lives"));
  // Field containers are separate by value type, so a name added to the int fields is unknown to
  // the float fields.
  EXPECT_FALSE(profile.PlayerData().floatFields.HasField("lives"));
}

TEST_F(SavesTest, EitherProfileInstallerCountsPlaytimeIntoEverySave) {
  for (const bool extended : {false, true}) {
    World world(clock);
    Container container(world);
    DataContainer& saves = Start();
    container.BindInstance(saves);
    container.Bind<PreSaveHooksManager>().WithSteps();
    (extended ? ExtendedUserProfileInstaller : UserProfileInstaller)(container);
    container.Build();
    container.Initialize();
    const UserProfile& profile = container.Resolve<UserProfile>();
    // Both installers are resolved as UserProfile, so only the dynamic type tells which of the two
    // classes was made.
    EXPECT_EQ(dynamic_cast<const ExtendedUserProfile*>(&profile) != nullptr, extended);
    clock.Advance(5);
    saves.Save();
    // Each run adds the 5 seconds of its own Advance. The second run starts from the 5 that the
    // first one saved and so reaches 10; the extended profile does not count faster.
    EXPECT_EQ(saves.Get<PlayerData>().playtime, extended ? 10 : 5);
    container.Dispose();
  }
}

// There are seven slots and a photo goes to slot id % 7, so id 7 lands in slot 0 and replaces id
// 0. GetPhoto takes a slot, while SelectedId gives an id. The applied count still includes the
// replaced photo and reaches 8.
TEST(CropPhotoDataTest, TheEighthPhotoTakesTheSlotOfTheOldest) {
  CropPhotoData photos;
  for (int id = 0; id < 8; ++id) photos.SavePhoto(std::to_string(id), 105, 140);
  EXPECT_EQ(photos.SavedPhotoCount(), 7);
  EXPECT_EQ(photos.SavedPhotos().front().id, 1);
  EXPECT_EQ(photos.GetPhoto(0)->savedPhoto, "7");
  EXPECT_EQ(photos.SelectedId(), 7);
  EXPECT_EQ(photos.UniqAppliedCount(), 8);
}

TEST(CropPhotoDataTest, OnceTheSlotsAreFullAPhotoTakesTheSlotOfItsIdAndTheNewestSevenStay) {
  // Photos of those ids, each in the slot of its id unless given, and the next id.
  struct Record {
    std::vector<int> ids;
    int mainIndex;
    int slotOfAll = -1;
  };
  // In the first case id 10 goes to slot 10 % 7 = 3 and replaces id 3, although 0 is older. In the
  // second, id 9 replaces id 2 in slot 2, and 0 and 1 go as well to get down to seven. In the
  // third, slot 0 is free because the old photos share slot 3, so the oldest, id 0, has to go.
  const std::pair<Record, std::vector<int>> kRecordsAndIdsAfterASave[] = {
      {{{0, 1, 2, 3, 4, 5, 6}, 10}, {0, 1, 2, 4, 5, 6, 10}},
      {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, 9}, {3, 4, 5, 6, 7, 8, 9}},
      {{{0, 1, 2, 3, 4, 5, 6}, 7, 3}, {1, 2, 3, 4, 5, 6, 7}}};
  for (const auto& [record, expected] : kRecordsAndIdsAfterASave) {
    std::string photos;
    for (const int id : record.ids) {
      // A negative slotOfAll means none was given. Id 8 then gets slot 8 % 7 = 1, which it shares
      // with id 1.
      const int slot = record.slotOfAll < 0 ? id % CropPhotoData::kMaxCount : record.slotOfAll;
      photos += fmt::format(R"({}{{"id": {}, "index": {}}})", photos.empty() ? "" : ",", id, slot);
    }
    CropPhotoData data;
    Archive::Read(data, fmt::format(R"({{"cropPhotosData": {{"$values": [{}]}}, "mainIndex": {}}})",
                                    photos, record.mainIndex));
    data.SavePhoto("new", 105, 140);
    std::vector<int> ids;
    for (const PhotoData& photo : data.SavedPhotos()) ids.push_back(photo.id);
    EXPECT_EQ(ids, expected) << photos;
    // The new photo takes mainIndex, as it was before the save, for its id and becomes the
    // selected one.
    EXPECT_EQ(data.SelectedId(), record.mainIndex);
  }
}

}  // namespace

}  // namespace smithereens
