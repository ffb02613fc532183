#include "services/ads/ads_presenters.h"

#include <utility>

#include "core/helpers/time_extensions.h"
#include "core/profile/user_profile.h"
#include "core/saves/data_container.h"
#include "engine/base/clock.h"
#include "services/ads/ads_analytics.h"
#include "services/ads/ads_data_container.h"
#include "services/ads/ads_module_config.h"

namespace smithereens {

BaseAdsPresenter::BaseAdsPresenter(IAds& ads, const AdsModuleConfig& config, DataContainer& saves,
                                   UserProfile& profile, AdsAnalytics& analytics,
                                   IAdAnalyticsDataProvider& report, const Clock& clock)
    : _ads(ads),
      _config(config),
      _adsData(saves.Get<AdsDataContainer>()),
      _profile(profile),
      _analytics(analytics),
      _report(report),
      _clock(clock) {}

void BaseAdsPresenter::Initialize() {
  if (!IsEnabled()) return;
  _ads.Initialize();
  SetupFirstInterTimer();
}

void BaseAdsPresenter::Dispose() {
  if (IsEnabled()) _ads.Dispose();
}

void BaseAdsPresenter::Show(std::string_view placement, Callback<bool> callback) {
  if (!_showing.IsEmpty()) return callback(false);
  _report.Reset();
  _report.SetPlacement(placement);
  _callbackReference = std::move(callback);
  Present();
}

void BaseAdsPresenter::SubscribeAdsEvents() {
  _showing.Add(_ads.OnDisplayed, [this](auto&...) { AdsDisplayed(); });
  _showing.Add(_ads.OnClicked, [this](auto&...) { AdsClicked(); });
  _showing.Add(_ads.OnFailedToDisplay, [this](auto&...) { AdsFailedToDisplay(); });
  _showing.Add(_ads.OnHidden, [this](auto&...) { AdsHidden(); });
}

void BaseAdsPresenter::AdsClicked() { _report.Click(); }

void BaseAdsPresenter::Answer(bool result) {
  UnsubscribeAdsEvents();
  std::exchange(_callbackReference, {})(result);
}

int BaseAdsPresenter::Now() const { return DateTimeExtensions::UnixTimeToSeconds(_clock.Now()); }

bool BaseAdsPresenter::CheckInterTime() const { return Now() >= _adsData.NextShowInterTime(); }

bool BaseAdsPresenter::CheckStartedAdsLevel() const {
  return _profile.Level() >= _config.adsStartedLevel;
}

void BaseAdsPresenter::SetupFirstInterTimer() {
  _adsData.SetNextInterTime(Now() + _config.timeBeforeFirstInterstitial);
}

void BaseAdsPresenter::SetupInterTimer() {
  _adsData.SetNextInterTime(Now() + _config.timeBetweenInterstitials);
}

void BaseAdsPresenter::Report(void (AdsAnalytics::*send)(), std::string_view result) {
  _report.SetResult(result);
  (_analytics.*send)();
}

std::string_view BaseAdsPresenter::WatchedResult() const {
  return _report.Clicked() ? AdsAnalyticsInfo::Clicked : AdsAnalyticsInfo::Watched;
}

InterstitialPresenter::InterstitialPresenter(IAds& ads, const AdsModuleConfig& config,
                                             DataContainer& saves, UserProfile& profile,
                                             AdsAnalytics& analytics,
                                             InterAnalyticsDataProvider& report, const Clock& clock)
    : BaseAdsPresenter(ads, config, saves, profile, analytics, report, clock) {}

bool InterstitialPresenter::IsEnabled() const { return _config.interstitialModuleEnabled; }

void InterstitialPresenter::Present() {
  if (!IsAdsReady() || !CheckInterTime() || !CheckStartedAdsLevel()) return Answer(false);
  Report(&AdsAnalytics::SendInterstitialAvailableEvent, AdsAnalyticsInfo::Success);
  SubscribeAdsEvents();
  _ads.Show(_config.InterAdUnit());
}

void InterstitialPresenter::SendNotAvailable() {
  Report(&AdsAnalytics::SendInterstitialAvailableEvent, AdsAnalyticsInfo::NotAvailable);
}

void InterstitialPresenter::AdsDisplayed() {
  Report(&AdsAnalytics::SendInterstitialStartedEvent, AdsAnalyticsInfo::Start);
}

void InterstitialPresenter::AdsFailedToDisplay() {
  Report(&AdsAnalytics::SendInterstitialStartedEvent, AdsAnalyticsInfo::Fail);
  Answer(false);
}

void InterstitialPresenter::AdsHidden() {
  Report(&AdsAnalytics::SendInterstitialWatchEvent, WatchedResult());
  SetupInterTimer();
  Answer(true);
}

RewardedPresenter::RewardedPresenter(IRewardedAds& ads, const AdsModuleConfig& config,
                                     DataContainer& saves, UserProfile& profile,
                                     AdsAnalytics& analytics, RewardedAnalyticsDataProvider& report,
                                     const Clock& clock)
    : BaseAdsPresenter(ads, config, saves, profile, analytics, report, clock), _rewardedAds(ads) {}

bool RewardedPresenter::IsEnabled() const { return _config.rewardedModuleEnabled; }

void RewardedPresenter::Present() {
  _watched = false;
  if (!IsAdsReady()) {
    Report(&AdsAnalytics::SendVideoAdsAvailableEvent, AdsAnalyticsInfo::NotAvailable);
    return Answer(false);
  }
  Report(&AdsAnalytics::SendVideoAdsAvailableEvent, AdsAnalyticsInfo::Success);
  SubscribeAdsEvents();
  _ads.Show(_config.RewardedAdUnit());
}

void RewardedPresenter::SubscribeAdsEvents() {
  BaseAdsPresenter::SubscribeAdsEvents();
  _showing.Add(_rewardedAds.OnReceivedReward, [this](auto&...) {
    SetupInterTimer();
    _watched = true;
  });
}

void RewardedPresenter::AdsDisplayed() {
  Report(&AdsAnalytics::SendVideoAdsStartedEvent, AdsAnalyticsInfo::Start);
}

void RewardedPresenter::AdsFailedToDisplay() {
  Report(&AdsAnalytics::SendVideoAdsStartedEvent, AdsAnalyticsInfo::Fail);
  Answer(false);
}

void RewardedPresenter::AdsHidden() {
  Report(&AdsAnalytics::SendVideoAdsWatchEvent,
         _watched ? WatchedResult() : AdsAnalyticsInfo::Canceled);
  SetupInterTimer();
  Answer(_watched);
}

}  // namespace smithereens
