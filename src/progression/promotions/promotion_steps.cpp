/*
 * Decides after a death whether to offer a weapon or a roulette spin, and opens the matching
 * window. Each promotion's availability test combines the death count with what is still locked,
 * and completing one starts the shared cooldown before its window opens. Of the two, the weapon
 * offer also waits for that cooldown.
 */
#include "progression/promotions/promotion_steps.h"

#include "core/profile/extended_user_profile.h"
#include "progression/promotions/promotion_configs.h"
#include "progression/promotions/promotion_data.h"
#include "progression/promotions/weapon_promotion_window.h"
#include "progression/unlocks/unlock_listener.h"
#include "puppet/lifecycle/puppet_services.h"
#include "screens/roulette/roulette_data.h"
#include "screens/roulette/roulette_modes.h"
#include "weapons/catalogue/weapon_services.h"

namespace smithereens {

// Declarations are enough here, since the windows serve only as template arguments to Show.
class RouletteAdsWindow;
class RouletteFreeWindow;

bool BasePromotion::IsPromoCooldownOver() const {
  return _profile.PromotionData().IsPromoCooldownOver(_profile.GetTimeNow());
}

void BasePromotion::AddPromotionCooldown() {
  // Counted from now: a promotion completed at 1000 holds back the next until 1010.
  _profile.PromotionData().SetNextAvailablePromoTime(_profile.GetTimeNow() + promoCooldown);
}

bool WeaponPromotionAfterDeath::IsAvailable() const {
  return FindNextLocked() && _config.IsDueAt(_deaths.TotalDeathsCount()) && IsPromoCooldownOver();
}

void WeaponPromotionAfterDeath::Complete() {
  AddPromotionCooldown();
  // value() throws if nothing is locked, so callers must have checked IsAvailable first.
  Spawn(_windows.Show<WeaponPromotionWindow>(WeaponDto{FindNextLocked().value()}));
}

// Goes through the configured order, so a weapon that is not listed there is never offered.
std::optional<WeaponId> WeaponPromotionAfterDeath::FindNextLocked() const {
  for (const WeaponId id : _config.order) {
    if (!_weapons.IsUnlocked(id)) return id;
  }
  return std::nullopt;
}

void WeaponOrUnlockAllPromotionAfterDeath::Complete() {
  // The check must precede the call, because completing starts the cooldown and that makes
  // IsAvailable false.
  if (IsAvailable()) _weaponPromotion.Complete();
}

RoulettePromotionAfterDeath::RoulettePromotionAfterDeath(ExtendedUserProfile& profile,
                                                         IPuppetDeathListener& deaths,
                                                         const RoulettePromotionConfig& config,
                                                         IWindowService& windows,
                                                         IUnlockListener& unlocks)
    : BasePromotion(profile),
      _roulette(profile.RouletteData()),
      _deaths(deaths),
      _config(config),
      _windows(windows),
      _unlocks(unlocks) {}

bool RoulettePromotionAfterDeath::IsAvailable() const {
  // With a first promotion at 3 and a period of 5, an offer is due at death 3 if none has been
  // counted, and then at 5, 10, 15 and so on.
  return !_unlocks.IsAllUnlocked() &&
         _config.IsDueAt(_deaths.TotalDeathsCount(), _roulette.PromotionCount);
}

void RoulettePromotionAfterDeath::Complete() {
  AddPromotionCooldown();
  Spawn(ShowAndCount());
}

Task<> RoulettePromotionAfterDeath::ShowAndCount() {
  const ManualMode mode;
  // With one free promotion, a count of 0 opens the free window and a count of 1 the advertisement
  // window. Only the chosen branch runs, so one window opens.
  Task<> show = _roulette.PromotionCount < _config.freePromotionsCount
                    ? _windows.Show<RouletteFreeWindow>(mode)
                    : _windows.Show<RouletteAdsWindow>(mode);
  co_await show;
  // Counted after the window's task has finished, so a showing that is cut short does not use up a
  // free spin.
  _roulette.PromotionCount = SaturatedSum(_roulette.PromotionCount, 1);
}

}  // namespace smithereens
