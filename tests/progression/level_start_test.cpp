/*
 * Checks what a level start makes of the profile's character, weapon and location, and where it
 * puts the puppet. Restarts and changes are triggered through the services, and a Ref to the old
 * puppet turning empty tells that it has been replaced. The loader test at the end works without
 * the Game scene.
 */
#include "core/flow/level_loader.h"
#include "core/helpers/enum_utility.h"
#include "core/profile/extended_user_profile.h"
#include "core/session/signals.h"
#include "progression/characters/character_data.h"
#include "progression/characters/character_manager.h"
#include "progression/levels/game_level.h"
#include "progression/levels/level_info_provider.h"
#include "progression/levels/levels_config.h"
#include "progression/locations/location_manager.h"
#include "puppet/lifecycle/puppet_root.h"
#include "puppet/lifecycle/puppet_services.h"
#include "support/services_test.h"
#include "weapons/catalogue/weapon_data.h"
#include "weapons/catalogue/weapon_services.h"

namespace smithereens {
namespace {

using LevelStartTest = ServicesTest;

TEST_F(LevelStartTest, ARestartKeepsTheCharacterAndGivesUpADrawnWeapon) {
  StartWithTheGamesScene();
  auto& profile = game.Get<ExtendedUserProfile>();
  const Ref<PuppetRoot> oldPuppet = game.Get<IPuppetInfo>().Root();
  game.Get<ICharacterManager>().Select(CharacterId::Bunny);
  profile.WeaponData().SetCurrentWeapon(WeaponId::DrawWeapon);
  game.Get<SignalBus>().Fire<RestartLevelSignal>();
  // The reload takes time after the signal, so the new scene is read once the old puppet is gone.
  game.WaitUntil([&] { return !oldPuppet; }, 2, "the reload");

  EXPECT_EQ(game.Get<IWeaponService>().WeaponId(), WeaponId::Tap);
  EXPECT_EQ(profile.CharacterData().Current(), CharacterId::Bunny);
  // Both read Bunny after the restart, so Previous does not keep the character that was played
  // before Bunny.
  EXPECT_EQ(profile.CharacterData().Previous(), CharacterId::Bunny);
  EXPECT_EQ(game.Get<IPuppetInfo>().Root()->Object().Position(),
            game.Get<ILevelInfoProvider>().Info().SpawnPoint().Position());
}

TEST_F(LevelStartTest, ApplyingTheCurrentCharacterAgainMakesANewPuppetOnTheSpawnPoint) {
  StartWithTheGamesScene();
  auto& characters = game.Get<ICharacterManager>();
  CharacterData& data = game.Get<ExtendedUserProfile>().CharacterData();
  std::vector<std::string> heard;
  const Subscription selected = characters.OnSelect.Subscribe(
      [&](CharacterId id) { heard.push_back(fmt::format("select {}", EnumUtility::GetName(id))); });
  const Subscription applied = characters.OnApply.Subscribe(
      [&](CharacterId id) { heard.push_back(fmt::format("apply {}", EnumUtility::GetName(id))); });
  const Ref<PuppetRoot> oldPuppet = game.Get<IPuppetInfo>().Root();
  // Moved off the spawn point, so that the position checked below cannot simply be the old one
  // left unchanged.
  oldPuppet->Object().SetPosition({3, 0, 0});

  characters.Apply(characters.Current());
  game.Step();
  EXPECT_FALSE(oldPuppet);
  // Applying the character already in use is not skipped: selection is reported first, then
  // application, and Stickman becomes his own predecessor.
  EXPECT_THAT(heard, testing::ElementsAre("select Stickman", "apply Stickman"));
  EXPECT_EQ(data.Previous(), CharacterId::Stickman);
  EXPECT_EQ(game.Get<IPuppetInfo>().Root()->Object().Position(),
            game.Get<ILevelInfoProvider>().Info().SpawnPoint().Position());

  // A character unlocked again loses its mark of a declined trial.
  data.SkipPromotion(CharacterId::Stickman);
  characters.Unlock(CharacterId::Stickman);
  EXPECT_FALSE(data.IsPromotionSkip(CharacterId::Stickman));
}

TEST_F(LevelStartTest, ALevelThatFailsToLoadIsLoggedAndTheHudComesUpAllTheSame) {
  StartWithTheGamesScene();
  game.Get<LevelsConfig>().configs[LocationId::Space] = "nowhere";
  // Unlocked first, since selecting a locked location does nothing and the broken level would not
  // be tried.
  game.Get<ILocationManager>().Unlock(LocationId::Space);
  game.Get<ILocationManager>().Select(LocationId::Space);
  game.Wait(1);

  // The first error names the level; the scene goes on without a puppet or a weapon.
  const std::vector<std::string> errors = std::exchange(log.errors, {});
  // An ASSERT, because errors[0] below needs an entry. The exchange has also left the log itself
  // empty.
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors[0], testing::HasSubstr("levels/nowhere"));
  game.Run("expect window == GameWindow\nexpect input == true");
  EXPECT_EQ(game.Get<IPuppetInfo>().Root(), nullptr);
}

TEST_F(LevelStartTest, TheLoaderHandsOverALevelAtOnceOrNamesWhatIsMissing) {
  Start();
  auto& loader = game.Get<ILevelLoader>();
  const auto& report = game.Get<ILevelAnalyticsDataProvider>();
  // Reads 0 before the first load; after that the number follows the latest one, 1 for Basement
  // and 3 for Space.
  EXPECT_EQ(report.LoadedLevelNumber(), 0);
  for (const auto& [id, number] : {std::pair{LocationId::Basement, 1}, {LocationId::Space, 3}}) {
    // Result is taken without a game step in between, so the load must be complete as soon as Load
    // returns.
    const Ref<GameLevel> level = loader.Load(id).Result();
    EXPECT_FALSE(level->RoadMap().RoadMap().empty());
    EXPECT_EQ(report.LoadedLevelNumber(), number);
  }
  game.Get<LevelsConfig>().configs[LocationId::Forest] = "nowhere";
  // Loading and taking the result are both inside the lambda, so the error is caught whichever of
  // the two throws it.
  EXPECT_THAT([&] { loader.Load(LocationId::Forest).Result(); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("levels/nowhere")));
}

}  // namespace
}  // namespace smithereens
