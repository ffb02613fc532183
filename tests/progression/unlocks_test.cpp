/*
 * Checks what the unlock listener and the coin notification tell their subscribers. Each test
 * starts with the games scene, subscribes first, then drives the weapon, character, location or
 * money services and compares the recorded calls with an exact list. Some handlers also record
 * state they read at that moment, which fixes whether a change is already in force when it is
 * announced.
 */
#include "core/helpers/enum_utility.h"
#include "core/profile/extended_user_profile.h"
#include "core/session/common_data.h"
#include "progression/characters/character_manager.h"
#include "progression/locations/location_manager.h"
#include "progression/money/money_notification.h"
#include "progression/money/money_service.h"
#include "progression/unlocks/unlock_listener.h"
#include "support/services_test.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/catalogue/weapons_library.h"

namespace smithereens {
namespace {

using testing::ElementsAre;

class UnlocksTest : public ServicesTest, public Owner {
 protected:
  void SetUp() override { StartWithTheGamesScene(); }
};

TEST_F(UnlocksTest, EveryKindIsRelayedAndOnlyTheLastUnlockCompletesTheGame) {
  auto& unlocks = game.Get<IUnlockListener>();
  std::vector<bool> sawAll;
  Listen(unlocks.OnUnlockSome, [&] { sawAll.push_back(unlocks.IsAllUnlocked()); });

  auto& weapons = game.Get<IWeaponUnlockService>();
  // A copy taken before the loop, since each UnlockFree changes what counts as locked.
  const std::vector<WeaponId> locked = weapons.GetLocked();
  for (const WeaponId id : locked) weapons.UnlockFree(id);
  for (const auto id : EnumUtility::GetValues<CharacterId>())
    game.Get<ICharacterManager>().Unlock(id);
  for (const auto id : EnumUtility::GetValues<LocationId>())
    game.Get<ILocationManager>().Unlock(id);

  // One entry for each locked weapon, then 10 for the characters and 5 for the locations.
  // Locations go last, so only the final announcement can find everything unlocked. A new
  // character or location changes these sums.
  std::vector<bool> expected(locked.size() + 10 + 5, false);
  expected.back() = true;
  EXPECT_EQ(sawAll, expected);

  // The managers announce an unlock again; the weapons do not.
  weapons.UnlockFree(locked.front());
  game.Get<ICharacterManager>().Unlock(CharacterId::Santa);
  game.Get<ILocationManager>().Unlock(LocationId::Space);
  expected.insert(expected.end(), {true, true});
  EXPECT_EQ(sawAll, expected);
  EXPECT_TRUE(game.Get<ExtendedUserProfile>().CommonData().AtLeastOneItemWasUnlock());
}

TEST_F(UnlocksTest, AnUnlockIsNamedThenAnnouncedAndOnlyThenSaved) {
  auto& unlocks = game.Get<IUnlockListener>();
  const CommonData& common = game.Get<ExtendedUserProfile>().CommonData();
  std::vector<std::string> heard;
  const auto name = [&](auto id) { heard.emplace_back(EnumUtility::GetName(id)); };
  Listen(unlocks.OnUnlockWeapon, name);
  Listen(unlocks.OnUnlockCharacter, name);
  Listen(unlocks.OnUnlockLocation, name);
  // The flag is read inside the handler: the first unlock still finds it unset, and the later two
  // find it set by the one before.
  Listen(unlocks.OnUnlockSome,
         [&] { heard.push_back(common.AtLeastOneItemWasUnlock() ? "some, saved" : "some"); });

  game.Get<IWeaponUnlockService>().UnlockFree(WeaponId::Knife);
  game.Get<ICharacterManager>().Unlock(CharacterId::Bunny);
  game.Get<ILocationManager>().Unlock(LocationId::Forest);
  EXPECT_THAT(heard, ElementsAre("Knife", "some", "Bunny", "some, saved", "Forest", "some, saved"));
  EXPECT_TRUE(common.AtLeastOneItemWasUnlock());
}

TEST_F(UnlocksTest, TheCoinNotificationReportsOnlyChanges) {
  std::vector<bool> states;
  Listen(game.Get<IMoneyNotification>().OnNotificationStateChange,
         [&](bool affordable) { states.push_back(affordable); });
  auto& money = game.Get<IMoneyService>();

  // One coin short of the price, so nothing is reported. The next coin reaches it and reports
  // true, a further coin changes nothing, and taking two away ends one short again, which reports
  // false.
  money.AddMoney(game.Get<WeaponsLibrary>()[WeaponId::Tennis_Ball].Price() - 1);
  EXPECT_THAT(states, ElementsAre());
  money.AddMoney(1);
  money.AddMoney(1);
  EXPECT_THAT(states, ElementsAre(true));
  money.RemoveMoney(2);
  EXPECT_THAT(states, ElementsAre(true, false));
}

}  // namespace
}  // namespace smithereens
