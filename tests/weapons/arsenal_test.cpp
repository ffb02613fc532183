/*
 * Plays real fights with each weapon of a table, to check how fast it knocks the puppet out, how
 * much it earns towards the next weapon, and that it leaves no objects in the world. FightTest
 * launches and starts a game, and ArsenalTest then takes up the weapon of its row. A last test
 * follows the Finger alone through several fights in a row.
 */
#include "core/helpers/enum_utility.h"
#include "playtest/attack.h"
#include "playtest/player.h"
#include "progression/money/money_service.h"
#include "progression/promotions/ko_config.h"
#include "puppet/behaviours/counter_attack.h"
#include "support/game_test.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/catalogue/weapons_library.h"

namespace smithereens {
namespace {

struct Pacing {
  WeaponId weapon;
  double knockOutWithin;  // Seconds.
};

// googletest prints a row through this, and the suite below makes its test names of what is
// printed, so it must give a name fit for a test and different for each row.
void PrintTo(const Pacing& row, std::ostream* out) { *out << EnumUtility::GetName(row.weapon); }

constexpr Pacing kArsenal[] = {
    {WeaponId::Tap, 20},  // A new player's; see the Finger's own test.
    {WeaponId::DrawWeapon, 60},  {WeaponId::Tennis_Ball, 60},
    {WeaponId::Hand, 60},        {WeaponId::Baseball_Bat, 60},
    {WeaponId::Knife, 60},       {WeaponId::Toy_Pistol, 60},
    {WeaponId::Iron, 60},        {WeaponId::Sword, 60},
    {WeaponId::Pick, 60},        {WeaponId::Grenade, 60},
    {WeaponId::AK, 60},          {WeaponId::Omnicator, 60},
    {WeaponId::Electricity, 60}, {WeaponId::Jedi_Saber, 60},
    {WeaponId::Tornado, 60},     {WeaponId::Grenade_Laucher, 60},
    {WeaponId::BFG, 15},
};

class FightTest : public GameTest {
 protected:
  void SetUp() override {
    game.Launch();
    game.Run("start");
  }

  void Use(WeaponId id) {
    game.Run(fmt::format("use weapon {}\nwait 0.6", EnumUtility::GetName(id)));
  }

  int Coins() { return game.Get<IMoneyService>().Money(); }
  int PriceOf(WeaponId id) { return game.Get<WeaponsLibrary>()[id].price; }

  // Of the next dearer weapon; 0 after the last.
  int NextPrice(WeaponId id) {
    // Takes the first dearer entry it meets, and so relies on the library listing its weapons by
    // rising price.
    for (const auto& [other, config] : game.Get<WeaponsLibrary>().Weapons()) {
      if (config.price > PriceOf(id)) return config.price;
    }
    return 0;
  }
};

class ArsenalTest : public FightTest, public testing::WithParamInterface<Pacing> {
 protected:
  void SetUp() override {
    // The game must be launched and started before a weapon can be chosen.
    FightTest::SetUp();
    Use(GetParam().weapon);
  }

  // Whatever the weapon's gesture is, at the wall and at the floor.
  void Miss() {
    for (const Vec2& place : {Vec2(0.25f, 0.22f), Vec2(0.3f, 0.8f)}) {
      game.Tap(place);
      game.Drag(place, place + Vec2(0.1f, 0.02f), 0.8);
    }
  }
};

TEST_P(ArsenalTest, KnocksOutInTimeAndPaysTowardsTheNextWeapon) {
  const auto [weapon, limit] = GetParam();
  // The world's time, not the machine's, so the pace measured doesn't depend on how fast the test
  // runs.
  const double began = game.GetWorld().Time();
  ASSERT_TRUE(AttackFor(game, limit));
  RecordProperty("seconds", fmt::format("{:.1f}", game.GetWorld().Time() - began));
  RecordProperty("coins", Coins());
  EXPECT_GT(Coins(), 30);

  // A free weapon has no place in the price ladder to judge, and the dearest has nothing to save
  // for.
  if (PriceOf(weapon) == 0 || NextPrice(weapon) == 0) return;
  // The fights like this one needed to buy the next weapon. With a next price of 600, 150 coins
  // earned and 50 for the knock-out, that is 600 / 200 = 3, within the bounds. The 1. keeps the
  // division from dropping its fraction.
  const double fights = 1. * NextPrice(weapon) / (Coins() + game.Get<KOConfig>().money);
  EXPECT_THAT(fights, testing::AllOf(testing::Ge(1.5), testing::Le(8)));
}

TEST_P(ArsenalTest, LeavesNothingBehindAfterHitsMissesASwapOrARestart) {
  const WeaponId weapon = GetParam().weapon;
  game.Find<AttackComponent>()->SetEnabled(false);  // What the puppet throws would count too.
  // Counted with the weapon already in hand, so the later counts, taken with the same weapon in
  // hand, can be compared with it.
  const std::size_t before = game.GetWorld().ObjectCount();
  // Long enough to hit, but the fight must not be over yet, as more attacks follow.
  ASSERT_FALSE(AttackFor(game, 1.5));
  Miss();
  EXPECT_GT(Coins(), 0);

  // Swapped for a new one with a shot on its way and the finger down.
  AttackFor(game, 0.1);
  game.Press({0.5f, 0.5f});
  game.Step(9);
  Use(weapon);
  game.Release();
  // Time for shots, debris and effects to go before the count.
  game.Wait(10);
  EXPECT_LE(game.GetWorld().ObjectCount(), before);

  AttackFor(game, 0.9);
  const Ref<WeaponRoot> old = game.Get<IWeaponService>().Weapon();
  game.Click("Restart");
  // The reference empties once the old scene's weapon is destroyed. Without that condition, the
  // HUD of the old scene could end the wait too early.
  game.WaitUntil([&] { return !old && HudTakesInput(game); }, 5, "the new scene");
  Use(weapon);
  game.Wait(1);
  EXPECT_LE(game.GetWorld().ObjectCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Every, ArsenalTest, testing::ValuesIn(kArsenal),
                         testing::PrintToStringParamName());

TEST_F(FightTest, TheFingerBuysTheFirstWeaponAtOnceAndStillWinsWhenItsTapsWeaken) {
  game.Run("attack 20\nresume");
  // The first fight alone must pay for the cheapest weapon dearer than the Finger.
  EXPECT_GE(Coins(), NextPrice(WeaponId::Tap));
  game.Run("attack 20\nresume\nattack 120");
}

}  // namespace
}  // namespace smithereens
