/*
 * Runs the knock-out reward from the opening animation to the puppet's return. Show fills and
 * plays the view, and the offer opens only when that animation completes. The collect button, the
 * doubling button and a timer then compete for the reward, and CloseOffer lets just the first of
 * them through. The winner ends in PayAndReturn, directly or after the advertisement. Construct
 * must run before Show, since it sets the pointers used throughout.
 */
#include "progression/knock_out/ko_window.h"

#include <utility>

#include "core/helpers/placements.h"
#include "core/helpers/saturate.h"
#include "core/profile/extended_user_profile.h"
#include "progression/knock_out/ko_window_view.h"
#include "progression/money/money_service.h"
#include "progression/promotions/ko_config.h"
#include "progression/promotions/ko_data.h"
#include "progression/unlocks/unlock_listener.h"
#include "puppet/death/death_commands.h"
#include "screens/hud/game_window_mediator.h"
#include "screens/hud/ui_hub.h"
#include "services/ads/ads_extended_service.h"

namespace smithereens {
namespace {

// Seconds.
constexpr float kAutoCollectWait = 5;
// As long as the view's fade-out, so the base window does not hide before the fade is done.
constexpr float kHideWait = 0.25f;

}  // namespace

void KOWindow::Construct(KOConfig& config, IMoneyService& money, AdsExtendedService& ads,
                         UIHub& hub, PuppetRestoreCommand& restore,
                         PuppetRestoreFxCommand& restoreFx, ExtendedUserProfile& profile,
                         IUnlockListener& unlocks) {
  _config = &config;
  _money = &money;
  _ads = &ads;
  _hub = &hub;
  _restore = &restore;
  _restoreFx = &restoreFx;
  _data = &profile.KoData();
  _unlocks = &unlocks;
}

Task<> KOWindow::Show() {
  // The count goes up in Hide, so it holds the earlier showings. With timesWithoutReward at 3, the
  // first three see 0, 1 and 2 and get no doubling, and the fourth does.
  const bool offersDouble =
      _data->KoWindowShowCount() >= _config->timesWithoutReward && !_unlocks->IsAllUnlocked();
  x2Button->SetEnabled(offersDouble);
  if (offersDouble) _doubleClick = x2Button->OnClick.Subscribe([this] { Double(); });

  view->SetRewards(_config->money, DoubledReward());
  view->Show().OnComplete([this] { OfferReward(); });
  return BaseCameraWindow::Show();
}

Task<> KOWindow::Hide() {
  // Stops the timer and withdraws the offer, so neither can pay for a window that is closing.
  CloseOffer();
  _collectClick.Reset();
  x2Button->ClearListeners();
  view->Hide();
  _data->SetKoWindowShowCount(SaturatedSum(_data->KoWindowShowCount(), 1));
  co_await Delay(kHideWait);
  co_await BaseCameraWindow::Hide();
}

// Serves both the label and the payout, so the two agree: a reward of 50 gives 100.
int KOWindow::DoubledReward() const { return SaturatedSum(_config->money, _config->money); }

void KOWindow::OfferReward() {
  // Until this is set, a click on the doubling button finds no offer and does nothing.
  _isOnOffer = true;
  _collectClick = closeButton->OnClick.Subscribe([this] { Collect(); });
  _autoCollect = StartRoutine(CollectAfterWait());
}

Task<> KOWindow::CollectAfterWait() {
  co_await Delay(kAutoCollectWait);
  if (IsActive()) Collect();
}

void KOWindow::Collect() {
  if (CloseOffer()) PayAndReturn(_config->money);
}

void KOWindow::Double() {
  // The offer closes before the advertisement starts, so the timer cannot pay the single reward
  // while it plays.
  if (!CloseOffer()) return;
  // An advertisement that earned nothing still pays the single reward.
  const auto pay = [this](bool earned) { PayAndReturn(earned ? DoubledReward() : _config->money); };
  _ads->ShowRewarded(PlacementsReward::KOX2, {*this, pay});
}

bool KOWindow::CloseOffer() {
  _autoCollect.Stop();
  // Hands back the old value while clearing it, so only the first caller after OfferReward gets
  // true.
  return std::exchange(_isOnOffer, false);
}

void KOWindow::PayAndReturn(int coins) {
  _money->AddMoney(coins);
  _hub->Game()->OpenGameWindow();
  _restore->Execute();
  _restoreFx->Execute();
}

}  // namespace smithereens
