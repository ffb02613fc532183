/*
 * Checks the services around the weapon catalogue in a started game: buying and the list of new
 * weapons, the shop's notification, the count of weapon changes, the placing of a held weapon and
 * the hit counter. Each test launches a game of its own and works on its services directly,
 * without clicking through the UI. Where a result depends on the game's frames, the test steps it
 * before looking.
 */
#include <limits>

#include "core/profile/extended_user_profile.h"
#include "progression/locations/location_data.h"
#include "progression/money/money_notification.h"
#include "progression/money/money_service.h"
#include "progression/promotions/promotion_data.h"
#include "screens/weapon_bar/new_weapon_keeper.h"
#include "support/game_test.h"
#include "weapons/cameras/camera_services.h"
#include "weapons/catalogue/weapon_placement.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/catalogue/weapons_library.h"
#include "weapons/effects/hit_listener.h"

namespace smithereens {
namespace {

using testing::ElementsAre;

class CatalogueTest : public GameTest {
 protected:
  void SetUp() override {
    game.Launch();
    game.Run("start");
  }
};

TEST_F(CatalogueTest, AWeaponIsPaidForOnceAndStaysNewAcrossARestart) {
  auto& unlocks = game.Get<IWeaponUnlockService>();
  auto& money = game.Get<IMoneyService>();
  const int price = game.Get<WeaponsLibrary>()[WeaponId::Knife].Price();
  money.AddMoney(price - 1);
  EXPECT_FALSE(unlocks.CanUnlock(WeaponId::Knife));
  // Now price + 10 in all. The 10 left at the end show that the second Unlock took nothing, and
  // that the free sword cost nothing.
  money.AddMoney(11);
  unlocks.Unlock(WeaponId::Knife);
  unlocks.Unlock(WeaponId::Knife);
  unlocks.UnlockFree(WeaponId::Sword);
  EXPECT_EQ(money.Money(), 10);
  EXPECT_THAT(game.Get<INewWeaponKeeper>().GetNewWeapons(),
              ElementsAre(WeaponId::Knife, WeaponId::Sword));

  game.Restart();
  game.Run("start");
  // The first two were never unlocked here: the player has them from the beginning.
  EXPECT_THAT(game.Get<IWeaponUnlockService>().GetUnlocked(),
              ElementsAre(WeaponId::Tap, WeaponId::DrawWeapon, WeaponId::Knife, WeaponId::Sword));
  // The same two weapons as before the restart, but listed in the opposite order.
  EXPECT_THAT(game.Get<INewWeaponKeeper>().GetNewWeapons(),
              ElementsAre(WeaponId::Sword, WeaponId::Knife));
}

TEST_F(CatalogueTest, TheShopStopsBeckoningOnceItsLastWeaponIsBought) {
  auto& unlocks = game.Get<IWeaponUnlockService>();
  for (const WeaponId id : unlocks.GetLocked()) {
    if (id != WeaponId::Knife) unlocks.UnlockFree(id);
  }
  game.Get<IMoneyService>().AddMoney(100'000);
  // Shows that the coins suffice while the knife is locked, so that the change below comes from
  // the purchase.
  ASSERT_TRUE(game.Get<IMoneyNotification>().CanUnlockSomeMoneyWeapon());
  unlocks.Unlock(WeaponId::Knife);
  EXPECT_FALSE(game.Get<IMoneyNotification>().CanUnlockSomeMoneyWeapon());
}

TEST_F(CatalogueTest, OnlySelectionsAfterTheLevelsOwnCountAsChanges) {
  const PromotionData& promotions = game.Get<ExtendedUserProfile>().PromotionData();
  auto& weapons = game.Get<IWeaponService>();
  const Ref<WeaponRoot> first = weapons.Weapon();
  // A weapon is in hand by now, yet the level's own choice of it has not been counted.
  EXPECT_EQ(promotions.WeaponChangeCount(), 0);
  weapons.Select(WeaponId::Tap);
  game.Step();
  EXPECT_EQ(promotions.WeaponChangeCount(), 1);
  // Selecting replaces the weapon's object, and after the step the old one is gone.
  EXPECT_FALSE(first);
  EXPECT_TRUE(weapons.HasWeapon());
}

TEST_F(CatalogueTest, AHeldWeaponHangsOnTheCameraAsItsLocationSaysAndShowsOnlyWhileHeld) {
  const LocationId location = game.Get<ExtendedUserProfile>().LocationlData().CurrentLocation();
  // A weapon built by hand, with data for the current location only. The position, scales and
  // angles are made up, so that finding them on the objects proves that they came from this data.
  SceneObject& weapon = game.Director().SceneContainer().Instantiate([=](SceneObject& root) {
    auto& placing = root.Add<LocationTransformSetup>();
    placing.root = root.Add<WeaponRoot>();
    placing.data[location] = {.position = {1, 2, 3}, .angles = {}, .scale = Vec3(0.25f)};
    placing.needStartAnimation = false;
    auto& scale = root.AddChild("Model").Add<LocationScale>();
    scale.root = scale.Object();
    scale.data[location] = Vec3(2);
    SceneObject& view = root.AddChild("View");
    root.AddChild("Show").Add<SimpleShow>().view = view;
    root.AddChild("Hide").Add<SimpleHide>().view = view;
    root.Add<VisibleOnHold>();
  });
  // The components do their work as the game steps, so nothing can be checked before this.
  game.Step(2);
  EXPECT_EQ(weapon.Parent(), &game.Get<ICameraService>().Main().Object());
  EXPECT_EQ(weapon.LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(weapon.LocalScale(), Vec3(0.25f));
  // The component that places the weapon removes itself once it has done so.
  EXPECT_FALSE(weapon.Find<LocationTransformSetup>());

  EXPECT_EQ(weapon.FindChild("Model")->LocalScale(), Vec3(2));
  SceneObject& view = *weapon.FindChild("View");
  // Three samples: before the press, half a second into the hold, and after the release.
  std::vector<bool> shown{view.IsActiveSelf()};
  game.Press({0.5f, 0.2f});
  game.Wait(0.5);
  shown.push_back(view.IsActiveSelf());
  game.Release();
  shown.push_back(view.IsActiveSelf());
  EXPECT_THAT(shown, ElementsAre(false, true, false));
}

TEST_F(CatalogueTest, TheHitCountSaturatesAtBothEnds) {
  constexpr int kMost = std::numeric_limits<int>::max();
  std::vector<int> counts;
  // The subscription is kept in a variable, as it must last while the counts are collected.
  const Subscription hits =
      game.Get<IPuppetHitListener>().OnPuppetHit.Subscribe([&](int n) { counts.push_back(n); });
  // Changes go in through this interface and are heard through the other: both stand for one
  // counter.
  auto& hitCount = game.Get<IExtendedPuppetHitListener>();
  // From 0: 3, then -2 held at 0, then kMost - 1, and then kMost, where a plain sum would
  // overflow. The event tells the new total, not the change.
  for (const int change : {3, -5, kMost - 1, 3}) hitCount.AddCount(change);
  hitCount.SetCount(-4);
  hitCount.SetCount(7);
  // Setting the same value is reported again, hence the two sevens at the end.
  hitCount.SetCount(7);
  EXPECT_THAT(counts, ElementsAre(3, 0, kMost - 1, kMost, 0, 7, 7));
  EXPECT_EQ(game.Get<IPuppetHitListener>().Count(), 7);
}

}  // namespace
}  // namespace smithereens
