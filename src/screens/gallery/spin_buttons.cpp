/*
 * Runs the shop's two roulette buttons: one opens its roulette after a rewarded ad, the other
 * opens the free roulette and then sets a cooldown. The free button asks the cooldown service
 * afresh in each update, while its view remembers only which of its two looks is showing. Both
 * reach the gallery through the hub at the time they need it.
 */
#include "screens/gallery/spin_buttons.h"

#include "core/helpers/placements.h"
#include "core/helpers/time_extensions.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/text.h"
#include "screens/gallery/gallery_window_mediator.h"
#include "screens/hud/ui_hub.h"
#include "screens/roulette/free_spin_cooldown.h"
#include "screens/roulette/roulette_config.h"
#include "services/ads/ads_extended_service.h"
#include "services/analytics/game_analytics.h"

namespace smithereens {

void AdsSpinButton::Construct(UIHub& hub, AdsExtendedService& ads, GameAnalytics& analytics) {
  _hub = &hub;
  _ads = &ads;
  _analytics = &analytics;
}

void AdsSpinButton::OnClick() {
  const auto spin = [this](bool earned) {
    // Without the reward there is neither an event nor a roulette.
    if (!earned) return;
    _analytics->SendShopRoulette(true);
    _hub->Gallery()->OpenRouletteAdsWindow();
  };
  _ads->ShowRewarded(PlacementsReward::SpinShop, {*this, spin});
}

void FreeSpinButtonView::SetDefaultState() { SetState(false, defaultText); }

void FreeSpinButtonView::SetCooldownState(float seconds) {
  SetState(true, TimeExtensions::ToHoursMinutesSeconds(seconds));
}

void FreeSpinButtonView::SetState(bool isCooldown, std::string_view text) {
  _isCooldownState = isCooldown;
  label->SetText(text);
  label->color = isCooldown ? disabledColor : activeColor;
  background->skin = isCooldown ? disabledBackgroundSprite : activeBackgroundSprite;
}

void FreeSpinButton::Construct(UIHub& hub, FreeRouletteConfig& config,
                               IRouletteFreeSpinCooldown& freeSpinCooldown,
                               GameAnalytics& analytics) {
  _hub = &hub;
  _config = &config;
  _freeSpinCooldown = &freeSpinCooldown;
  _analytics = &analytics;
}

void FreeSpinButton::Start() {
  // Without this first write, a cooldown that is already running would not show until a frame
  // count divisible by refreshFrameRate.
  IsCooldown() ? view->SetCooldownState(Cooldown()) : view->SetDefaultState();
  BaseButton::Start();
}

void FreeSpinButton::Update() {
  if (!IsCooldown()) {
    // The check keeps the default look from being written again in each frame after the cooldown
    // has ended.
    if (view->IsCooldownState()) view->SetDefaultState();
  } else if (GetWorld().FrameCount() % refreshFrameRate == 0) {
    // At the default rate of 45 the countdown is written in frames 45, 90, 135 and so on. The rate
    // is a divisor and must not be 0.
    view->SetCooldownState(Cooldown());
  }
}

bool FreeSpinButton::IsCooldown() const { return _freeSpinCooldown->IsCooldown(); }
float FreeSpinButton::Cooldown() const { return _freeSpinCooldown->Cooldown(); }

void FreeSpinButton::OnClick() {
  // The look can lag some frames behind the service, so the click asks the service itself.
  if (IsCooldown()) return;
  _analytics->SendShopRoulette(false);
  _hub->Gallery()->OpenRouletteFreeWindow();
  _freeSpinCooldown->SetCooldown(_config->cooldown);
}

}  // namespace smithereens
