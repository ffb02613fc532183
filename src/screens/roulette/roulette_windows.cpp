/*
 * Runs a showing of a roulette from fade-in to collected prize. Show calls Open, which settles a
 * spin left over from before and refills the sectors. Spin then aims for coins or an item by the
 * saved counters, and LandOnOneOf turns the wheel, presents the result, counts the spin and lets
 * the player collect. The subclasses supply the config, the sectors, the counters and what a press
 * on spin does.
 */
#include "screens/roulette/roulette_windows.h"

#include "core/helpers/collection_extensions.h"
#include "core/helpers/placements.h"
#include "core/helpers/saturate.h"
#include "core/profile/extended_user_profile.h"
#include "engine/tween/tweens.h"
#include "puppet/death/death_commands.h"
#include "screens/roulette/roulette_buttons.h"
#include "screens/roulette/roulette_data.h"
#include "screens/roulette/wheel/roulette_result.h"
#include "screens/roulette/wheel/roulette_setup.h"
#include "screens/roulette/wheel/roulette_spin.h"
#include "services/ads/ads_extended_service.h"
#include "services/analytics/game_analytics.h"

namespace smithereens {

class GameWindow;

namespace {

constexpr float kWindowFade = 0.25f;  // Seconds.

bool HoldsMoney(const Ref<RouletteSector>& sector) { return sector->Type() == SectorType::Money; }

}  // namespace

void RouletteWindow::Construct(ExtendedUserProfile& profile, RouletteSetup& setup,
                               IRouletteUnlock& unlock, PuppetRestoreCommand& restoreCommand,
                               PuppetRestoreFxCommand& restoreFxCommand, GameAnalytics& analytics) {
  _data = &profile.RouletteData();
  _setup = &setup;
  _unlock = &unlock;
  _restoreCommand = &restoreCommand;
  _restoreFxCommand = &restoreFxCommand;
  _analytics = &analytics;
}

Task<> RouletteWindow::Show(ManualMode) {
  Open(true);
  Listen(spinButton->OnClick, [this] {
    OnSpinClick();
    SendSpinPromoAnalyticsEvent();
  });
  Listen(closeButton->OnClick, [this] { Skip(); });
  // Works beside the listener that LandOnOneOf adds later, so collecting after a death both gives
  // the prize and revives the puppet. AutoMode has just the later one.
  Listen(getButton->OnClick, [this] { RestorePuppet(); });
  return BaseCameraWindow::Show();
}

Task<> RouletteWindow::Show(AutoMode) {
  Open(false).OnComplete([this] { Spin(); });
  return BaseCameraWindow::Show();
}

Task<> RouletteWindow::Hide() {
  // Marks the showing as over, so that SpinAfterReward ignores an advertisement answered from now
  // on.
  ++_showing;
  spinButton->ClearListeners();
  closeButton->ClearListeners();
  getButton->ClearListeners();
  FadeWindow(0);
  co_await Delay(kWindowFade);
  co_await BaseCameraWindow::Hide();
}

Tween RouletteWindow::Open(bool isManual) {
  // A spin left by skip runs on, hidden, and counts; its prize goes only to a collect on it.
  if (_spinning.IsRunning()) {
    _spinning.Stop();
    // Has to come before the sectors are reset, because CountSpin looks at what the landing sector
    // holds.
    CountSpin();
  }
  // A hidden spin that ended after Hide has added its own collect listener. Left there, it would
  // still be called when the next prize is collected.
  getButton->ClearListeners();
  spin->Initialize(sectors, Config().spin);
  _setup->Initialize(sectors);
  for (const Ref<RouletteSector>& sector : sectors) sector->ResetSector();
  result->ResetResult();
  spinButton->SetEnabled(isManual);
  closeButton->SetEnabled(isManual);
  SetupSectors(*_setup);
  windowGroup->alpha = 0;
  return FadeWindow(1);
}

Tween RouletteWindow::FadeWindow(float alpha) {
  // Two fades at once would pull the alpha both ways, as when the window closes while still fading
  // in.
  _fade.Kill();
  return _fade = FadeTo(*windowGroup, alpha, kWindowFade).Link(*this);
}

void RouletteWindow::Skip() {
  CloseWindow();
  SendSkipPromoAnalyticsEvent();
  RestorePuppet();
}

void RouletteWindow::Spin() {
  spinButton->SetEnabled(false);
  _spinning = Spawn(IsFirstSpin() || NeedSuccessSpin() ? SuccessSpin() : FailureSpin());
}

bool RouletteWindow::IsFirstSpin() const {
  // Both totals must be 0, so a counted spin on one roulette uses up the first-spin favour of the
  // other.
  return _data->TotalSpinFree == 0 && _data->TotalSpinAds == 0;
}

bool RouletteWindow::NeedSuccessSpin() const {
  // With SpinCountForReward at 3, three coin prizes in a row bring the counter to 3 and the fourth
  // spin aims for an item. At 0 each spin does.
  return _data->*_counters.withoutReward >= Config().SpinCountForReward();
}

Task<> RouletteWindow::SuccessSpin() {
  RouletteSectors items = sectors;
  std::erase_if(items, HoldsMoney);
  // With no item to land on, the spin goes to coins and counts as one more without a reward.
  return items.empty() ? FailureSpin() : LandOnOneOf(items);
}

Task<> RouletteWindow::FailureSpin() {
  RouletteSectors coins = sectors;
  std::erase_if(coins, std::not_fn(HoldsMoney));
  return LandOnOneOf(coins);
}

Task<> RouletteWindow::LandOnOneOf(RouletteSectors candidates) {
  // The outcome is settled before the wheel turns, so Open can still count a spin that it stops
  // halfway.
  _sector = CollectionExtensions::Random(candidates, Random());
  co_await spin->SpinTo(_sector);
  co_await result->ShowResult(_sector);
  CountSpin();
  Listen(getButton->OnClick, [this] {
    AddReward();
    CloseWindow();
  });
}

void RouletteWindow::CountSpin() {
  int& total = _data->*_counters.total;
  int& withoutReward = _data->*_counters.withoutReward;
  total = SaturatedSum(total, 1);
  withoutReward = HoldsMoney(_sector) ? SaturatedSum(withoutReward, 1) : 0;
}

void RouletteWindow::AddReward() {
  if (_sector->IsEmpty()) return;
  std::visit([this](auto prize) { _unlock->Unlock(prize); }, *_sector->Prize());
}

void RouletteWindow::CloseWindow() { Spawn(Windows().Show<GameWindow>()); }

void RouletteWindow::RestorePuppet() {
  _restoreCommand->Execute();
  _restoreFxCommand->Execute();
}

void RouletteWindow::SendSpinPromoAnalyticsEvent() { _analytics->SendSpinPromoRoulette(); }
void RouletteWindow::SendSkipPromoAnalyticsEvent() { _analytics->SendSkipPromoRoulette(); }

RouletteFreeWindow::RouletteFreeWindow()
    : RouletteWindow({&RouletteData::TotalSpinFree, &RouletteData::FreeSpinsWithoutReward}) {}

const RouletteConfig& RouletteFreeWindow::Config() const { return *_config; }
void RouletteFreeWindow::SetupSectors(RouletteSetup& setup) { setup.SetupFreeSectors(); }

RouletteAdsWindow::RouletteAdsWindow()
    : RouletteWindow({&RouletteData::TotalSpinAds, &RouletteData::AdsSpinsWithoutReward}) {}

void RouletteAdsWindow::Construct(AdsRouletteConfig& config, AdsExtendedService& adsService) {
  _config = &config;
  _adsService = &adsService;
}

const RouletteConfig& RouletteAdsWindow::Config() const { return *_config; }
void RouletteAdsWindow::SetupSectors(RouletteSetup& setup) { setup.SetupAdsSectors(); }

void RouletteAdsWindow::SpinAfterReward() {
  // Disabled before the answer comes, so that a second press cannot ask for another advertisement.
  spinButton->SetEnabled(false);
  // A skip has already closed the window and revived the puppet, so a late answer must not do so
  // again or start a spin: asked in showing 4 and answered in 5, it is dropped.
  const auto answer = [this, askedIn = Showing()](bool earned) {
    if (Showing() != askedIn) return;  // Skipped meanwhile.
    if (earned) return Spin();
    CloseWindow();
    RestorePuppet();
  };
  _adsService->ShowRewarded(PlacementsReward::SpinPromo, {*this, answer});
}

}  // namespace smithereens
