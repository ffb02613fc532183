/*
 * Plays the roulette through deaths, the shop and advertisements, and checks what a spin pays,
 * what it counts and how the free spin cools down. A test usually narrows the config or presets
 * the counters first, then brings up a wheel, then collects or leaves. RouletteData tells which
 * spins counted, while the balance and the items owned tell which ones paid.
 */
#include <array>
#include <set>
#include <tuple>

#include "engine/ui/graphics/text.h"
#include "progression/promotions/promotion_configs.h"
#include "screens/gallery/spin_buttons.h"
#include "screens/roulette/free_spin_cooldown.h"
#include "screens/roulette/roulette_config.h"
#include "screens/roulette/roulette_data.h"
#include "screens/roulette/roulette_windows.h"
#include "screens/roulette/wheel/roulette_result.h"
#include "screens/roulette/wheel/roulette_setup.h"
#include "support/shop_test.h"

namespace smithereens {
namespace {

using testing::ElementsAre;

class RouletteTest : public ShopTest {
 protected:
  RouletteData& Data() { return Profile().RouletteData(); }
  RouletteWindow& Window() { return *game.Find<RouletteWindow>(); }
  float Cooldown() { return game.Get<IRouletteFreeSpinCooldown>().Cooldown(); }

  // Those items are all that the free wheel may hold.
  void Offer(std::vector<WeaponId> weapons, std::vector<CharacterId> characters,
             std::vector<LocationId> locations) {
    // The lists are replaced, so an empty one takes that kind of prize off the wheel, and three
    // empty ones leave coins alone. The wheel for advertisements reads AdsRouletteConfig and is
    // not touched.
    auto& config = game.Get<FreeRouletteConfig>();
    config.availableWeapons = weapons;
    config.availableCharacters = characters;
    config.availableLocations = locations;
  }

  void WaitForPrize() {
    // Collect can be clicked once the prize is out, which makes it the sign that the spin is over.
    game.WaitUntil([this] { return CanClick("Collect"); }, 12, "the prize");
  }

  // Gives what the window called it.
  std::string CollectPrize() {
    WaitForPrize();
    const RouletteResult& result = *Window().result;
    // Both labels are read before the click, since collecting sends the game back to play and the
    // window with it.
    const std::string text = result.header->Text() + " " + result.name->Text();
    game.Click("Collect");
    ExpectBackInPlay();
    return text;
  }

  std::string SpinAfterDeath() {
    // The third death is the one that brings the free wheel here, so this helper needs a game in
    // which nobody has died yet.
    Die(3);
    game.Click("Spin");
    return CollectPrize();
  }
};

TEST_F(RouletteTest, TheFirstSpinWinsAWeapon) {
  Offer({WeaponId::Iron}, {}, {});
  EXPECT_EQ(SpinAfterDeath(), "NEW WEAPON: Iron");
  game.Run("expect weapon == Iron\nexpect coins == 0");
  EXPECT_TRUE(Owns(WeaponId::Iron));
  EXPECT_THAT(Events("promo_roulette"), ElementsAre("promo_roulette placement=spin"));
}

TEST_F(RouletteTest, TheFirstSpinWinsACharacter) {
  Offer({}, {CharacterId::Bunny}, {});
  EXPECT_EQ(SpinAfterDeath(), "NEW CHARACTER: Hops");
  game.Run("expect character == Bunny");
  EXPECT_TRUE(Owns(CharacterId::Bunny));
}

TEST_F(RouletteTest, TheFirstSpinWinsALocationAndGoesThere) {
  Offer({}, {}, {LocationId::Space});
  // Held across the spin so that it can show the change of scene: the Ref turns false once the old
  // puppet is gone.
  const Ref<PuppetRoot> ofOldScene = Puppet();
  EXPECT_EQ(SpinAfterDeath(), "NEW LOCATION: Space");
  game.Run("expect location == Space");
  EXPECT_FALSE(ofOldScene);
}

TEST_F(RouletteTest, WithNoItemLeftAWinningSpinPaysTheCoinsThatItShows) {
  // The player owns these three from the start, so none of them can be won and the spin has to
  // fall back on coins.
  Offer({WeaponId::Tap}, {CharacterId::Stickman}, {LocationId::Basement});
  const std::string shown = SpinAfterDeath();
  // The balance was 0 before the spin, so all of it must equal the sum shown.
  EXPECT_EQ(shown, fmt::format("COINS: {}", Coins()));
  EXPECT_EQ(Data().FreeSpinsWithoutReward, 1);
}

TEST_F(RouletteTest, AnItemComesAfterTheConfiguredNumberOfCoinPrizes) {
  auto& config = game.Get<AdsRouletteConfig>();
  // With 1 here, the first spin pays coins and raises AdsSpinsWithoutReward to 1. The second then
  // wins an item and sets it back to 0.
  config.spinCountForReward = 1;
  config.availableLocations.clear();
  Data().TotalSpinFree = 1;
  for (const bool winsItem : {false, true}) {
    OpenShop();
    game.Click("AdSpin");
    WatchAdvertisement();
    game.Run("wait 0.3\nexpect window == RouletteAdsWindow");
    // The wheel turns by itself once the advertisement has been watched, so there is nothing to
    // press until the prize.
    EXPECT_THAT(FindClickableButtons(game.GetWorld()), testing::IsEmpty());
    EXPECT_EQ(CollectPrize().starts_with("NEW"), winsItem);
    EXPECT_EQ(Data().AdsSpinsWithoutReward, winsItem ? 0 : 1);
  }
  EXPECT_EQ(Data().TotalSpinAds, 2);
  EXPECT_EQ(Data().FreeSpinsWithoutReward, 0);
}

TEST_F(RouletteTest, TheLightStopsOnThePrize) {
  Die(3);
  game.Click("Spin");
  // A chosen sector is known by its background, which has taken on the figures of the selected
  // sprite.
  const auto isChosen = [](const auto& sector) {
    const RouletteSectorView& view = *sector->view;
    return std::get<Figures>(view.background->skin) == std::get<Figures>(view.selectedSprite);
  };
  game.WaitUntil([&] { return std::ranges::any_of(Window().sectors, isChosen); }, 8, "the stop");
  game.Step(2);
  const auto light = [](const auto& sector) { return sector->view->selectionFrame->Alpha(); };
  // The brightest selection frame has to belong to the chosen sector, two frames after the
  // background changed.
  EXPECT_TRUE(isChosen(std::ranges::max(Window().sectors, {}, light)));
}

TEST_F(RouletteTest, AWheelHoldsCoinsAndOnlyLockedItemsNoneOfThemTwice) {
  Offer({WeaponId::Tap, WeaponId::AK}, {CharacterId::Stickman, CharacterId::Blue},
        {LocationId::Space, LocationId::Forest});
  Die(3);
  auto& setup = game.Get<RouletteSetup>();
  // The setup is run directly on the window's sectors, so 30 wheels can be filled without spinning
  // one.
  setup.Initialize(Window().sectors);
  std::set<RoulettePrize> seen;
  for (int wheel = 0; wheel < 30; ++wheel) {
    for (const auto& sector : Window().sectors) sector->ResetSector();
    setup.SetupFreeSectors();
    std::set<RoulettePrize> items;
    int coins = 0;
    for (const auto& sector : Window().sectors) {
      // The order of these four must match the values of SectorType, because the type serves as an
      // index into the array below.
      const std::array payloads{sector->MoneySize().has_value(), sector->WeaponId().has_value(),
                                sector->CharacterId().has_value(),
                                sector->LocationId().has_value()};
      EXPECT_EQ(std::ranges::count(payloads, true), 1);
      EXPECT_TRUE(payloads.at(static_cast<int>(sector->Type().value())));
      seen.insert(sector->Prize().value());
      // The set drops a repeated item, so a duplicate would leave items.size() short of the
      // expected number.
      sector->Type() == SectorType::Money ? ++coins : items.insert(*sector->Prize()).second;
    }
    const int expectedItems = setup.GetItemsSectors(game.Get<FreeRouletteConfig>());
    EXPECT_EQ(items.size(), expectedItems);
    EXPECT_EQ(coins, RouletteConfig::kSectorCount - expectedItems);
  }
  // Over the 30 wheels each of these has to turn up at least once, and the owned Tap and Stickman
  // never. ElementsAre compares in the sorted order of the set.
  EXPECT_THAT(seen, ElementsAre(MoneySize::Small, MoneySize::Big, MoneySize::Huge, WeaponId::AK,
                                CharacterId::Blue, LocationId::Space, LocationId::Forest));
}

TEST_F(RouletteTest, EveryWayOutButCollectingRevivesAndGrantsNothing) {
  // With these counters preset, a death must open the window for advertisements and not the free
  // one.
  Data().PromotionCount = 1;
  Data().TotalSpinFree = 1;
  game.Get<WeaponPromotionConfig>().deathToPromotion = 0;
  // The wait of 3.3 outlasts the countdown of the advertisement, so closing it earns the spin. In
  // the second case below it is closed after 1, which earns none.
  constexpr char kSpin[] = "click Spin\nwait 3.3\nclick CloseAd\n";
  // A spin that was left turning still counts once it stops.
  const std::pair<std::string, int> kWaysOutAndSpinsCounted[] = {
      {"click Close", 0},
      {"click Spin\nwait 1\nclick CloseAd", 0},
      {fmt::format("{}wait 1\nclick Close\nwait 10", kSpin), 1},
      {fmt::format("{}wait 7\nclick Close\nwait 3", kSpin), 2},
      {fmt::format("{}wait 10\nclick Close", kSpin), 3},
      {"ads fail\nclick Spin", 3},
      {"ads none\nclick Spin", 3}};
  // The deaths are numbered 5, 10 and so on up to 35. The spins are running totals over one game:
  // the three ways out that earn a spin take the count from 0 to 3, and the failing advertisements
  // leave it there.
  for (int death = 0; const auto& [wayOut, spins] : kWaysOutAndSpinsCounted) {
    SCOPED_TRACE(wayOut);
    Die(death += 5);
    game.Run("expect window == RouletteAdsWindow");
    EXPECT_FALSE(CanClick("Collect"));
    game.Run(wayOut);
    ExpectBackInPlay();
    EXPECT_EQ(Data().TotalSpinAds, spins);
    // Even a spin that had stopped before the window was closed pays nothing, as nobody collected
    // it.
    EXPECT_EQ(Coins(), 0);
  }
}

TEST_F(RouletteTest, ASkipWhileTheAdvertisementIsPendingEndsTheShowingForGood) {
  Data().PromotionCount = 1;
  Die(5);
  game.Click("Spin");
  // The second Spin and the Close are forced in before the advertisement has been watched, so its
  // reward arrives for a window already left.
  ForceClick("Spin");
  ForceClick("Close");
  WatchAdvertisement();
  ExpectBackInPlay();
  // Long enough for a spin to run out, had the late reward started one.
  game.Wait(9);
  EXPECT_EQ(Data().TotalSpinAds, 0);
  EXPECT_THAT(Events("promo_roulette"),
              ElementsAre("promo_roulette placement=spin", "promo_roulette placement=skip"));
}

TEST_F(RouletteTest, ASpinLeftTurningCountsAndOnlyTheSpinOnShowPays) {
  Offer({}, {}, {});  // Coins alone, so that the balance shows every prize paid.
  game.Get<RoulettePromotionConfig>().freePromotionsCount = 2;
  // The window comes back while the skipped spin still turns, or after it stopped unseen.
  int spins = 0;
  // In the first round the skipped spin still turns, so the count is 0 until opening the window
  // anew settles it as 1, and the collected spin makes 2. In the second it has stopped unseen and
  // counts as 3 before the window opens. Opening adds nothing more, and collecting makes 4.
  for (const auto& [death, waitAfterSkip, countedUnseen] : {std::tuple{3, 0.5, 0}, {5, 12.0, 1}}) {
    SCOPED_TRACE(waitAfterSkip);
    Die(death);
    game.Run("click Spin\nwait 1\nclick Close");
    ExpectBackInPlay();
    game.Wait(waitAfterSkip);
    EXPECT_EQ(Data().TotalSpinFree, spins + countedUnseen);

    const int coins = Coins();
    // The spin collected in the first round starts a cooldown, which would keep FreeSpin shut in
    // the second.
    game.Get<IRouletteFreeSpinCooldown>().SetCooldown(0);
    OpenShop();
    game.Run("click FreeSpin\nwait 0.3\nexpect window == RouletteFreeWindow");
    EXPECT_EQ(Data().TotalSpinFree, spins += 1);
    const std::string shown = CollectPrize();
    EXPECT_EQ(shown, fmt::format("COINS: {}", Coins() - coins));
    EXPECT_EQ(Data().TotalSpinFree, spins += 1);
  }
}

TEST_F(RouletteTest, TheFreeSpinCoolsDownInPlayAndOnceForTheTimeAway) {
  Offer({}, {}, {});
  OpenShop();
  game.Run("click FreeSpin\nwait 0.3\nexpect window == RouletteFreeWindow");
  CollectPrize();
  const float left = Cooldown();
  EXPECT_NEAR(left, 591, 2);

  game.Shutdown();
  // The clock moves while the game is shut down, so this is time away. The cooldown must drop by
  // these 500 once, plus about 1 spent in play.
  game.GetPlatform().clock.start += std::chrono::seconds(500);
  game.Launch();
  game.Run("start\nclick Restart\nwait 0.5\nresume");
  EXPECT_NEAR(Cooldown(), left - 501, 1.5);

  game.Shutdown();
  // Now the time away is negative. It must neither lengthen the cooldown nor shorten it, so just
  // about 1 more second of play comes off.
  game.GetPlatform().clock.start -= std::chrono::hours(1);
  game.Launch();
  game.Run("start");
  EXPECT_NEAR(Cooldown(), left - 502, 2);

  OpenShop();
  const TextGraphic& label = *game.Find<FreeSpinButtonView>()->label;
  // About 591 - 502 = 89 seconds are left, which is 1 minute and 29 seconds at most in this
  // format.
  EXPECT_THAT(label.Text(), testing::StartsWith("00:01:"));
  // A click during the cooldown must leave the player in the gallery.
  game.Run("click FreeSpin\nwait 0.3\nexpect window == GalleryWindow");
  game.Get<IRouletteFreeSpinCooldown>().SetCooldown(0.1f);
  game.Wait(0.15);
  EXPECT_EQ(label.Text(), "FREE SPIN");

  game.Get<IRouletteFreeSpinCooldown>().SetCooldown(-5);
  EXPECT_EQ(Cooldown(), 0);
}

}  // namespace
}  // namespace smithereens
