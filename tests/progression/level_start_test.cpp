#include "core/profile/extended_user_profile.h"
#include "core/session/signals.h"
#include "progression/characters/character_data.h"
#include "progression/characters/character_manager.h"
#include "progression/levels/level_info_provider.h"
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
  game.WaitUntil([&] { return !oldPuppet; }, 2, "the reload");

  EXPECT_EQ(game.Get<IWeaponService>().WeaponId(), WeaponId::Tap);
  EXPECT_EQ(profile.CharacterData().Current(), CharacterId::Bunny);
  EXPECT_EQ(profile.CharacterData().Previous(), CharacterId::Bunny);
  EXPECT_EQ(game.Get<IPuppetInfo>().Root()->Object().Position(),
            game.Get<ILevelInfoProvider>().Info().SpawnPoint().Position());
}

}  // namespace
}  // namespace smithereens
