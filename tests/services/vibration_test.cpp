/*
 * Checks that the player's vibration choice governs what reaches the motor and is kept between
 * runs. The platform records each preset and constant vibration, and the tests read those records
 * instead of feeling anything. The choice is stored in the preferences as 1 or 0. The last test
 * clicks real buttons wired to the controller.
 */
#include "engine/ui/controls/button.h"
#include "services/vibration/vibration_buttons.h"
#include "support/services_test.h"

namespace smithereens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using VibrationTest = ServicesTest;

TEST_F(VibrationTest, TheChoiceSilencesTheMotorAndSurvivesARestart) {
  Start();
  EXPECT_EQ(game.GetPlatform().preferences.GetInt("vibration_key"), 1);
  game.Get<IVibrationController>().Haptic(HapticPresetType::HeavyImpact);
  EXPECT_THAT(game.GetPlatform().haptics.presets, ElementsAre(HapticPresetType::HeavyImpact));
  game.Get<IVibrationController>().SetVibrationState(false);

  // The next run gets a new platform with empty records, so the checks below see only what was
  // played after the restart.
  game.Shutdown();
  Start();
  auto& vibration = game.Get<IVibrationController>();
  vibration.Haptic(HapticPresetType::HeavyImpact);
  vibration.ContinuousHaptic(1, 1, 1);
  EXPECT_FALSE(vibration.IsVibrationEnabled());
  EXPECT_THAT(game.GetPlatform().haptics.presets, IsEmpty());
  EXPECT_THAT(game.GetPlatform().haptics.constants, IsEmpty());
}

// As a later version might leave the file.
TEST_F(VibrationTest, APreferenceOfAnotherKindCostsNotTheChoice) {
  Start();
  game.Get<IVibrationController>().SetVibrationState(false);
  // The game is closed before the file is replaced, so that its own saving can't overwrite the
  // text written here.
  game.Shutdown();
  game.GetPlatform().files.Write(game.DataFolder() / "preferences.json",
                                 R"({"vibration_key": 0, "theme": "dark"})");
  game.Shutdown();  // So that the next run's platform reads that.
  Start();
  EXPECT_FALSE(game.Get<IVibrationController>().IsVibrationEnabled());
  // The fallback is 1, so a 0 can only have come from the file. The string beside it must not
  // spoil the number.
  EXPECT_EQ(game.GetPlatform().preferences.GetInt("vibration_key", 1), 0);
}

TEST_F(VibrationTest, TheToggleShowsTheStateAndOnlySwitchingOnIsFelt) {
  Start();
  SceneObject& object = game.GetWorld().Instantiate([](SceneObject& root) {
    auto& toggle = root.Add<VibrationButton>();
    toggle.button = root.Add<Button>();
    toggle.enabledObject = root.AddChild("On");
    toggle.disabledObject = root.AddChild("Off");
  });
  auto& toggle = object.Get<VibrationButton>();
  toggle.Initialize(game.Get<IVibrationController>());

  // Vibration starts switched on, so the first click turns it off and the second turns it on
  // again.
  for (const bool on : {false, true}) {
    toggle.button->OnClick();
    EXPECT_EQ(toggle.enabledObject->IsActive(), on);
    EXPECT_EQ(toggle.disabledObject->IsActive(), !on);
  }
  // Two clicks leave one pulse, the one for switching on.
  EXPECT_THAT(game.GetPlatform().haptics.presets, ElementsAre(HapticPresetType::LightImpact));

  // Both samples share a button, so one click must play the preset and the constant vibration.
  SceneObject& samples = game.GetWorld().Instantiate([](SceneObject& root) {
    auto& button = root.Add<Button>();
    root.Add<PresetHapticSample>().button = button;
    root.Add<ContinuousHapticSample>().button = button;
    root.Get<PresetHapticSample>().preset = HapticPresetType::Warning;
  });
  // The samples get their controller here, before the click that makes them use it.
  samples.Get<PresetHapticSample>().Construct(game.Get<IVibrationController>());
  samples.Get<ContinuousHapticSample>().Construct(game.Get<IVibrationController>());
  samples.Get<Button>().OnClick();
  EXPECT_THAT(game.GetPlatform().haptics.presets,
              ElementsAre(HapticPresetType::LightImpact, HapticPresetType::Warning));
  // Guards the call to front() below, which needs an element.
  ASSERT_EQ(game.GetPlatform().haptics.constants.size(), 1u);
  const auto [amplitude, frequency, duration] = game.GetPlatform().haptics.constants.front();
  // The test sets none of these three values, so they are the sample's own defaults.
  EXPECT_EQ(std::tuple(amplitude, frequency, duration), std::tuple(1.f, 0.5f, 2.f));
}

}  // namespace
}  // namespace smithereens
