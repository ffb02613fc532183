#pragma once

#include <string_view>

#include "services/ads/mediation/ad_kinds.h"

namespace smithereens {

class AdsAnalytics;
class AdsDataContainer;
class DataContainer;
class IAdAnalyticsDataProvider;
class InterAnalyticsDataProvider;
class RewardedAnalyticsDataProvider;
class UserProfile;

// Serves one request at a time: decides whether it may show, reports to analytics, and answers.
class BaseAdsPresenter : public IInitializable, public IDisposable {
 public:
  // Neither does anything while this kind is switched off.
  void Initialize() override;
  void Dispose() override;

  // Answers exactly once. While another request is showing the answer is false.
  void Show(std::string_view placement, Callback<bool> callback);
  bool IsAdsReady() const { return _ads.AdsReady(); }

 protected:
  BaseAdsPresenter(IAds& ads, const AdsModuleConfig& config, DataContainer& saves,
                   UserProfile& profile, AdsAnalytics& analytics, IAdAnalyticsDataProvider& report);

  virtual bool IsEnabled() const = 0;
  virtual void Present() = 0;
  virtual void AdsDisplayed() = 0;
  virtual void AdsFailedToDisplay() = 0;
  virtual void AdsHidden() = 0;
  void AdsClicked();

  virtual void SubscribeAdsEvents();
  void UnsubscribeAdsEvents() { _showing.Clear(); }
  void Answer(bool result);

  AdsDataContainer& AdsData() const { return _adsData; }
  IAdAnalyticsDataProvider& AnalyticsDataProvider() const { return _analyticsDataProvider; }

  bool CheckInterTime() const;
  bool CheckStartedAdsLevel() const;
  void SetupFirstInterTimer();
  void SetupInterTimer();

  // Sends one of the advertising events with that result.
  void Report(void (AdsAnalytics::*send)(), std::string_view result);
  std::string_view WatchedResult() const;

  IAds& _ads;
  const AdsModuleConfig& _config;
  SubscriptionGroup _showing;  // Empty while idle.

 private:
  AdsDataContainer& _adsData;
  UserProfile& _profile;
  AdsAnalytics& _analytics;
  IAdAnalyticsDataProvider& _analyticsDataProvider;
  Callback<bool> _callbackReference;
};

// Shows only once the saved time has come and the player's level is high enough.
class InterstitialPresenter final : public BaseAdsPresenter {
 public:
  InterstitialPresenter(IAds& ads, const AdsModuleConfig& config, DataContainer& saves,
                        UserProfile& profile, AdsAnalytics& analytics,
                        InterAnalyticsDataProvider& report);

  void SendNotAvailable();

 private:
  bool IsEnabled() const override;
  void Present() override;
  void AdsDisplayed() override;
  void AdsFailedToDisplay() override;
  void AdsHidden() override;
};

// Shows whenever one is loaded, and answers true if the reward came before it closed.
class RewardedPresenter final : public BaseAdsPresenter {
 public:
  RewardedPresenter(IRewardedAds& ads, const AdsModuleConfig& config, DataContainer& saves,
                    UserProfile& profile, AdsAnalytics& analytics,
                    RewardedAnalyticsDataProvider& report);

 private:
  bool IsEnabled() const override;
  void Present() override;
  void SubscribeAdsEvents() override;
  void AdsDisplayed() override;
  void AdsFailedToDisplay() override;
  void AdsHidden() override;

  IRewardedAds& _rewardedAds;
  bool _watched = false;
};

}  // namespace smithereens
