/*
 * Checks that the game refuses to launch on bad configuration and says where the fault is. Each
 * test spoils one file in a temporary copy of the assets, launches on a platform without a real
 * window system, and compares the error text with the expected file and key. The launch helper
 * also checks that no save appeared and restores the file, so cases can follow one another in a
 * single test. The last test needs no launch and asks the promotion settings directly.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/composition.h"
#include "engine/platform/host/host.h"
#include "engine/render/assets.h"
#include "progression/promotions/promotion_configs.h"

namespace smithereens {

namespace {

using Json = nlohmann::ordered_json;

// Launches the game on a copy of the assets in which one configuration file has been spoilt.
class ConfigurationTest : public testing::Test {
 protected:
  // Links, junk and spoilt files are put into this copy, so the real assets stay as they are for
  // other tests.
  ConfigurationTest() {
    copy(Assets().Folder(), _assets.Path(), std::filesystem::copy_options::recursive);
  }

  // What stopped the launch.
  std::string LaunchWith(const std::string& name, const std::optional<std::string>& text) {
    const std::filesystem::path file = _assets.Path() / name;
    // Removing the file first means that an empty `text` leaves it missing altogether.
    _platform.files.Remove(file);
    if (text) _platform.files.Write(file, *text);

    std::string failure;
    // The host lives inside the try block, so it is already destroyed when the saves are looked
    // for, and anything written on its way out would count too. A launch that succeeds leaves
    // `failure` empty, which the callers' matchers reject.
    try {
      Host host(_platform, 1);
      // The assets are added before the game is composed, so that it reads the spoilt copy.
      host.GetWorld().AddSystem<Assets>(_assets.Path());
      ComposeGame(host.Director());
      host.Director().Launch(kFirstScene);
    } catch (const Error& error) {
      failure = error.what();
    }
    EXPECT_FALSE(_platform.files.Exists(_data.Path() / "Saves"));
    // Puts back the original text for the next case, also where the file had been removed.
    _platform.files.Write(file, Assets().ReadText(name));
    return failure;
  }

  const std::filesystem::path& AssetsFolder() const { return _assets.Path(); }
  void WriteAsset(const std::string& name, const std::string& text) {
    _platform.files.Write(_assets.Path() / name, text);
  }

 private:
  TemporaryFolder _assets;
  TemporaryFolder _data;
  // Must stay below `_data`: members are built in the order of declaration, and this one takes its
  // path.
  NullPlatform _platform{SelfContainedFolders(_data.Path())};
};

TEST_F(ConfigurationTest, ABadValueStopsTheGameNamingFileAndKeyAndTouchesNoSave) {
  // `key` is the path that the error must name, with list positions counted from zero: in `order`,
  // "Spoon" is at [1].
  const struct {
    std::string name, patch, key;
  } cases[] = {
      {"weapons", R"({"AK": {"price": "free"}})", "AK.price"},
      {"weapons", R"({"AK": {"price": 4000000000}})", "AK.price"},
      {"weapons", R"({"AK": {"name": null}})", "AK.name"},
      {"weapons", R"({"AK": {"icon": "pictures/none.svg"}})", "AK.icon"},
      {"levels", R"({"Moon": "moon"})", "Moon"},
      {"characters", R"({"Santa": null})", "Santa"},
      {"weapon_promotion", R"({"order": ["AK", "Spoon"]})", "order[1]"},
      {"gift_promotion", R"({"deathDataMap": {"7th": {}}})", "deathDataMap.7th"},
      {"experience", R"({"levelExperience": 0})", "levelExperience"},
      {"ads_roulette", R"({"itemsFillPercent": 0.9})", "itemsFillPercent"},
      {"free_roulette", R"({"spin": {"maxSpeedInFrames": 0}})", "spin.maxSpeedInFrames"},
      {"free_roulette", R"({"spin": {"startSpeedInFrames": 0}})", "spin.startSpeedInFrames"},
      {"consent", R"({"geolocationHost": "http://geo.example"})", "geolocationHost"},
      {"consent", R"({"geolocationHost": "geo.example/json/?"})", "geolocationHost"}};
  for (const auto& [name, patch, key] : cases) {
    const std::string file = "config/" + name + ".json";
    // Starts from the real file every time, so each case carries its own patch and nothing from
    // the one before.
    Json json = Json::parse(Assets().ReadText(file));
    // A merge patch changes what it names and keeps the rest, while null removes a key. So `{"AK":
    // {"name": null}}` tests a weapon without a name, and `{"Santa": null}` a character that is
    // absent. A list is replaced whole.
    json.merge_patch(Json::parse(patch));
    // The message must begin like "config/weapons.json: AK.price: ". The closing colon keeps a
    // longer key with the same beginning from passing.
    EXPECT_THAT(LaunchWith(file, json.dump()), testing::StartsWith(file + ": " + key + ": "));
  }
}

TEST_F(ConfigurationTest, ANameOfNothingOrOfSomethingOutsideTheAssetsStopsTheGame) {
  // Real pictures outside the assets, reached by a link, by ".." and by an absolute name.
  const std::filesystem::path outside = Assets().Folder() / "pictures/characters/sticks.svg";
  // The link, the ".." path and the absolute name all lead to a real picture, so a refusal has to
  // come from where it lies and not from what it holds.
  create_symlink(outside, AssetsFolder() / "pictures/link.svg");
  const std::string upwards = relative(outside, AssetsFolder()).string();
  // If the path did not climb out of the copy, its case below would no longer test an outside
  // name.
  ASSERT_TRUE(upwards.starts_with(".."));
  // Exists inside the assets and has the right extension, but holds no picture.
  WriteAsset("pictures/junk.svg", "Hello");

  const struct {
    std::string name, patch, key;
  } cases[] = {
      {"levels", R"({"Basement": "moon"})", "Basement"},
      {"characters", R"({"Santa": {"sprite": "pictures/characters/none.svg"}})", "Santa.sprite"},
      {"characters", R"({"Santa": {"sprite": "pictures/junk.svg"}})", "Santa.sprite"},
      {"characters", R"({"Santa": {"sprite": "config/levels.json"}})", "Santa.sprite"},
      {"characters", R"({"Santa": {"sprite": "pictures/link.svg"}})", "Santa.sprite"},
      {"characters", Json{{"Santa", {{"sprite", upwards}}}}.dump(), "Santa.sprite"},
      {"locations", Json{{"Space", {{"locationPicture", outside.string()}}}}.dump(),
       "Space.locationPicture"},
      {"characters", R"({"Santa": {"bloodFx": "Sparkles"}})", "Santa.bloodFx"}};
  for (const auto& [name, patch, key] : cases) {
    const std::string file = "config/" + name + ".json";
    Json json = Json::parse(Assets().ReadText(file));
    json.merge_patch(Json::parse(patch));
    EXPECT_THAT(LaunchWith(file, json.dump()), testing::StartsWith(file + ": " + key + ": "))
        << patch;
  }
}

TEST_F(ConfigurationTest, AMissingOrBrokenFileIsNamed) {
  // In turn: no file at all, JSON that breaks off, and valid JSON that is a list instead of an
  // object.
  for (const std::optional<std::string>& text :
       {std::optional<std::string>(), {"{\"money\": "}, {"[]"}}) {
    EXPECT_THAT(LaunchWith("config/knock_out.json", text),
                testing::HasSubstr("config/knock_out.json"));
  }
}

// A zero period does not rule out every promotion: the roulette is still due at (3, 0), but not at
// (5, 1). The weapon promotion is asked with its default settings.
TEST(PromotionConfigTest, APeriodOfZeroMeansNever) {
  const RoulettePromotionConfig roulette{.deathsForNextPromotion = 0};
  EXPECT_TRUE(roulette.IsDueAt(3, 0));
  EXPECT_FALSE(roulette.IsDueAt(5, 1));
  EXPECT_FALSE(WeaponPromotionConfig().IsDueAt(4));
}

}  // namespace

}  // namespace smithereens
