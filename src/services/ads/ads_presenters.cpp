/*
 * Takes an advertisement request from Show to its answer. Show stores the callback and calls the
 * derived Present, which either answers false or subscribes to the advertisement's events and
 * starts it. From then on the events drive the request, and failing to display or being hidden
 * ends it through Answer. A non-empty _showing marks the presenter as busy. Both kinds write the
 * saved time that holds back interstitials.
 */
#include "services/ads/ads_presenters.h"

#include <utility>

#include "core/profile/user_profile.h"
#include "core/saves/data_container.h"
#include "services/ads/ads_analytics.h"
#include "services/ads/ads_data_container.h"
#include "services/ads/ads_module_config.h"

namespace smithereens {

BaseAdsPresenter::BaseAdsPresenter(IAds& ads, const AdsModuleConfig& config, DataContainer& saves,
                                   UserProfile& profile, AdsAnalytics& analytics,
                                   IAdAnalyticsDataProvider& report)
    : _ads(ads),
      _config(config),
      _adsData(saves.Get<AdsDataContainer>()),
      _profile(profile),
      _analytics(analytics),
      _analyticsDataProvider(report) {}

void BaseAdsPresenter::Initialize() {
  if (!IsEnabled()) return;
  _ads.Initialize();
  SetupFirstInterTimer();
}

// Tests the same switch as Initialize, so advertisements that were never initialized are not
// disposed of.
void BaseAdsPresenter::Dispose() {
  if (IsEnabled()) _ads.Dispose();
}

void BaseAdsPresenter::Show(std::string_view placement, Callback<bool> callback) {
  // Leaves before the report and the stored callback are touched, since both still belong to the
  // request being shown.
  if (!_showing.IsEmpty()) return callback(false);
  AnalyticsDataProvider().Reset();
  AnalyticsDataProvider().SetPlacement(placement);
  _callbackReference = std::move(callback);
  Present();
}

void BaseAdsPresenter::SubscribeAdsEvents() {
  _showing.Add(_ads.OnDisplayed, [this](auto&...) { AdsDisplayed(); });
  _showing.Add(_ads.OnClicked, [this](auto&...) { AdsClicked(); });
  _showing.Add(_ads.OnFailedToDisplay, [this](auto&...) { AdsFailedToDisplay(); });
  _showing.Add(_ads.OnHidden, [this](auto&...) { AdsHidden(); });
}

void BaseAdsPresenter::AdsClicked() { AnalyticsDataProvider().Click(); }

void BaseAdsPresenter::Answer(bool result) {
  // Done before the callback runs, so that the callback may itself call Show and not be refused as
  // busy.
  UnsubscribeAdsEvents();
  // The member is emptied before the call, so a callback stored by a nested Show is not
  // overwritten.
  std::exchange(_callbackReference, {})(result);
}

bool BaseAdsPresenter::CheckInterTime() const {
  return _profile.GetTimeNow() >= AdsData().NextShowInterTime();
}

bool BaseAdsPresenter::CheckStartedAdsLevel() const {
  return _profile.Level() >= _config.adsStartedLevel;
}

void BaseAdsPresenter::SetupFirstInterTimer() {
  // Replaces the time kept in the save. At 1000 with a first wait of 60 it becomes 1060, whatever
  // was saved before.
  AdsData().SetNextInterTime(_profile.GetTimeNow() + _config.timeBeforeFirstInterstitial);
}

void BaseAdsPresenter::SetupInterTimer() {
  // At 1000 with a wait of 30, CheckInterTime refuses through 1029 and passes from 1030.
  AdsData().SetNextInterTime(_profile.GetTimeNow() + _config.timeBetweenInterstitials);
}

void BaseAdsPresenter::Report(void (AdsAnalytics::*send)(), std::string_view result) {
  // Written before sending, because the payloads read the result from the provider.
  AnalyticsDataProvider().SetResult(result);
  (_analytics.*send)();
}

std::string_view BaseAdsPresenter::WatchedResult() const {
  return AnalyticsDataProvider().Clicked() ? AdsAnalyticsInfo::Clicked : AdsAnalyticsInfo::Watched;
}

InterstitialPresenter::InterstitialPresenter(IAds& ads, const AdsModuleConfig& config,
                                             DataContainer& saves, UserProfile& profile,
                                             AdsAnalytics& analytics,
                                             InterAnalyticsDataProvider& report)
    : BaseAdsPresenter(ads, config, saves, profile, analytics, report) {}

bool InterstitialPresenter::IsEnabled() const { return _config.interstitialModuleEnabled; }

void InterstitialPresenter::Present() {
  // A refusal here answers without sending an event. SendNotAvailable is the separate way to
  // report one.
  if (!IsAdsReady() || !CheckInterTime() || !CheckStartedAdsLevel()) return Answer(false);
  Report(&AdsAnalytics::SendInterstitialAvailableEvent, AdsAnalyticsInfo::Success);
  // Subscribed before showing, so that events raised during the call to Show are not missed.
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
  // The report and the timer come before the answer, because the callback may start a new request
  // that resets the report.
  SetupInterTimer();
  Answer(true);
}

RewardedPresenter::RewardedPresenter(IRewardedAds& ads, const AdsModuleConfig& config,
                                     DataContainer& saves, UserProfile& profile,
                                     AdsAnalytics& analytics, RewardedAnalyticsDataProvider& report)
    : BaseAdsPresenter(ads, config, saves, profile, analytics, report), _rewardedAds(ads) {}

bool RewardedPresenter::IsEnabled() const { return _config.rewardedModuleEnabled; }

void RewardedPresenter::Present() {
  // The presenter is reused, so a reward from the previous request must not count for this one.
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
  // Joins the same group as the other events, so Answer drops it together with them.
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
  // A click counts only with the reward: clicked but closed early is reported as canceled.
  Report(&AdsAnalytics::SendVideoAdsWatchEvent,
         _watched ? WatchedResult() : AdsAnalyticsInfo::Canceled);
  // Set again after the reward, so the wait counts from the closing. It also applies when no
  // reward was earned.
  SetupInterTimer();
  Answer(_watched);
}

}  // namespace smithereens
