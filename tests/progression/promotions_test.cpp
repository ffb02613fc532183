/*
 * Checks which window a death brings up and what the player gets from it. A test dies at a chosen
 * death number, uses or leaves the window, and reads ownership, coins and analytics. Whether the
 * weapon offer appears depends on the death number, the cooldown kept in the profile and what is
 * still locked; the knock-out window is the fallback.
 */
#include "core/windows/window.h"
#include "progression/promotions/gift_promotion.h"
#include "progression/promotions/ko_data.h"
#include "progression/promotions/promotion_configs.h"
#include "progression/promotions/promotion_data.h"
#include "support/shop_test.h"

namespace smithereens {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using PromotionsTest = ShopTest;

TEST_F(PromotionsTest, TheWeaponOfferGivesTheNextLockedWeaponOnceAndFreeOfCharge) {
  game.Get<WeaponPromotionConfig>().order = {WeaponId::Tap, WeaponId::Knife, WeaponId::Iron};
  SetCoins(5000);
  Die(4);
  game.Click("GetWeapon");
  // Clicks forced while the advertisement is pending must neither revive the puppet nor count as a
  // second answer; the single buy event confirms it.
  ForceClick("Close");
  ForceClick("GetWeapon");
  EXPECT_EQ(Health(), 0);

  WatchAdvertisement();
  ExpectBackInPlay();
  game.Run("expect weapon == Knife\nexpect coins == 5000");
  EXPECT_TRUE(Owns(WeaponId::Knife));
  EXPECT_THAT(Events("weapon_promotion"), ElementsAre(HasSubstr("buy")));
}

TEST_F(PromotionsTest, EveryOtherWayOutOfTheWeaponOfferRevivesAndGivesNothing) {
  const char* const kWaysOut[] = {"click Close", "click GetWeapon\nwait 1\nclick CloseAd",
                                  "ads fail\nclick GetWeapon", "ads none\nclick GetWeapon"};
  for (int death = 4; const char* wayOut : kWaysOut) {
    SCOPED_TRACE(wayOut);
    // Clears the cooldown that the previous offer left, so that deaths 4, 8, 12 and 16 each bring
    // the offer.
    Profile().PromotionData().SetNextAvailablePromoTime(0);
    Die(death);
    death += 4;
    game.Run("expect window == WeaponPromotionWindow");
    game.Run(wayOut);
    ExpectBackInPlay();
  }
  EXPECT_FALSE(Owns(WeaponId::Tennis_Ball));
  EXPECT_THAT(Events("weapon_promotion"),
              testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("skip"))));
}

TEST_F(PromotionsTest, TheWeaponOfferWaitsForTheCooldownAndTheRouletteDoesNot) {
  Die(3);
  game.Run("expect window == RouletteFreeWindow\nresume");
  // In the first test death 4 brings the offer, but here the roulette at death 3 comes before it
  // and the cooldown holds it back. The wait before death 20 lets that run out.
  Die(4);
  game.Run("expect window == KOWindow\nresume");
  Die(5);
  game.Run("expect window == RouletteAdsWindow\nresume\nwait 10");
  Die(20);
  game.Run("expect window == WeaponPromotionWindow");
}

// The same past the moments that 32 bits hold, from a cooldown that an earlier year left.
TEST_F(PromotionsTest, TheWeaponOfferWaitsForTheCooldownInTheYear2040) {
  // The start of 2040 is 2208988800 in Unix seconds, above the signed 32-bit limit of 2147483647,
  // while the stored cooldown lies below it. Death 4 must find that cooldown over, and death 8 a
  // new one running.
  game.GetPlatform().clock.start = std::chrono::sys_days(std::chrono::year(2040) / 1 / 1);
  Profile().PromotionData().SetNextAvailablePromoTime(1735689600);
  Die(4);
  game.Run("expect window == WeaponPromotionWindow\nclick Close");
  ExpectBackInPlay();
  Die(8);
  game.Run("expect window == KOWindow\nresume\nwait 10");
  Die(12);
  game.Run("expect window == WeaponPromotionWindow");
}

TEST_F(PromotionsTest, OnlyTheOrdersWeaponsAreOfferedHoweverManyOthersAreLocked) {
  // Neither entry yields an offer, so the death falls back to the knock-out window instead of a
  // locked weapon from outside the order.
  game.Get<WeaponPromotionConfig>().order = {WeaponId::Tap, WeaponId::DrawWeapon};
  Die(4);
  game.Run("expect window == KOWindow");
}

TEST_F(PromotionsTest, WithEverythingUnlockedADeathOffersNothing) {
  UnlockEverything();
  Profile().KoData().SetKoWindowShowCount(100);
  // In the cooldown test these deaths bring the roulette and the weapon offer. Here doubling stays
  // off as well, even with the count at 100.
  for (const int death : {3, 20}) {
    Die(death);
    game.Run("wait 2.5\nexpect window == KOWindow");
    EXPECT_TRUE(CanClick("Collect"));
    EXPECT_FALSE(CanClick("Double"));
    game.Run("resume");
  }
}

TEST_F(PromotionsTest, TheGiftReplacesWhatIsOwnedAlreadyWithTheFirstLockedOne) {
  LocationPlusCharacterPromotionConfig config;
  // After one death the entry for 1 applies. Forest is unlocked by then, so Space, the first
  // location still locked, takes its place and Santa stays. Blue belongs to the entry for 7 and is
  // not given.
  config.deathDataMap = {{7, {LocationId::Space, CharacterId::Blue}},
                         {1, {LocationId::Forest, CharacterId::Santa}}};
  LocationPlusCharacterPromotionAfterDeath gift(
      game.Get<IWindowService>(), game.Get<IPuppetDeathListener>(), config,
      game.Get<ILocationManager>(), game.Get<ICharacterManager>(), Profile());
  EXPECT_FALSE(gift.IsAvailable());

  Profile().PuppetData().IncreaseDeathCount();
  game.Get<ILocationManager>().Unlock(LocationId::Forest);
  ASSERT_TRUE(gift.IsAvailable());
  gift.Complete();
  game.Run("wait 0.3\nexpect window == LocationPlusCharacterWindow");
  EXPECT_TRUE(Owns(LocationId::Space));
  EXPECT_TRUE(Owns(CharacterId::Santa));
  EXPECT_FALSE(Owns(CharacterId::Blue));
  EXPECT_FALSE(gift.IsAvailable());
}

}  // namespace
}  // namespace smithereens
