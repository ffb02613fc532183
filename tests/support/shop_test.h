#pragma once

#include "core/helpers/enum_utility.h"
#include "core/profile/extended_user_profile.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_probe.h"
#include "progression/characters/character_manager.h"
#include "progression/locations/location_manager.h"
#include "progression/money/money_service.h"
#include "puppet/lifecycle/puppet_data.h"
#include "support/analytics_files.h"
#include "support/puppet_test.h"
#include "weapons/catalogue/weapon_services.h"

namespace smithereens {

// A test of the gallery, the roulette or the offers after a death.
class ShopTest : public PuppetTest {
 protected:
  ExtendedUserProfile& Profile() { return game.Get<ExtendedUserProfile>(); }
  int Coins() { return game.Get<IMoneyService>().Money(); }
  void SetCoins(int coins) {
    game.Get<IMoneyService>().RemoveMoney(Coins());
    game.Get<IMoneyService>().AddMoney(coins);
  }

  bool Owns(WeaponId id) { return game.Get<IWeaponUnlockService>().IsUnlocked(id); }
  bool Owns(CharacterId id) { return game.Get<ICharacterManager>().IsUnlocked(id); }
  bool Owns(LocationId id) { return game.Get<ILocationManager>().IsUnlocked(id); }

  void UnlockEverything() {
    using EnumUtility::GetValues;
    for (const auto id : GetValues<WeaponId>()) game.Get<IWeaponUnlockService>().UnlockFree(id);
    for (const auto id : GetValues<CharacterId>()) game.Get<ICharacterManager>().Unlock(id);
    for (const auto id : GetValues<LocationId>()) game.Get<ILocationManager>().Unlock(id);
  }

  void OpenShop(std::string_view tab = "WeaponsTab") {
    game.Run(fmt::format("click Shop\nwait 0.3\nclick {}", tab));
  }

  // To its end, and then closes it.
  void WatchAdvertisement() { game.Run("wait 3.3\nclick CloseAd\nwait 0.1"); }

  // Brings about the death of that number, and waits for its window. The fight earns nothing.
  void Die(int death) {
    PuppetData& data = Profile().PuppetData();
    while (data.DeathCount() < death - 1) data.IncreaseDeathCount();
    const int coins = Coins();
    BreakDownTo(0);
    game.Wait(0.3);
    SetCoins(coins);
  }

  void ExpectBackInPlay() {
    game.Run("wait 0.5\nexpect window == GameWindow\nexpect input == true\nexpect health == 1");
    game.Run("expect dead == false");
  }

  bool CanClick(std::string_view name) {
    const auto isNamed = [name](const auto& button) { return button->Object().Name() == name; };
    return std::ranges::any_of(FindClickableButtons(game.GetWorld()), isNamed);
  }

  // Past the pointer, as if the click had come before the advertisement covered the button.
  void ForceClick(std::string_view name) {
    FindUiObjects(game.GetWorld(), name).at(0)->Get<Button>().OnPointerClick({});
  }

  // The analytics events of that name.
  std::vector<std::string> Events(const std::string& name) {
    std::vector<std::string> events = DescribeAnalytics(game);
    std::erase_if(events, [&](const std::string& event) { return !event.starts_with(name + " "); });
    return events;
  }
};

}  // namespace smithereens
