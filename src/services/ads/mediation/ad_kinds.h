/*
 * Puts interstitial and rewarded advertisements behind one interface, with a shared template doing
 * the work. Each kind's Initialize hands its own adapter events to Connect, readiness comes from
 * the loader, and Show goes straight to the adapter.
 */
#pragma once

#include "services/ads/mediation/ads_adapter.h"

namespace smithereens {

class IAdsLoader;

// One kind of advertisement: it relays that kind's notifications, and loads anew after each show.
class IAds : public IInitializable, public IDisposable {
 public:
  // Turns false as soon as a new load is requested, and true again when that load succeeds.
  virtual bool AdsReady() const = 0;
  virtual void Show(const std::string& adUnitId) = 0;

  AdEvent OnDisplayed;
  AdEvent OnClicked;
  AdDisplayFailedEvent OnFailedToDisplay;
  AdEvent OnHidden;
};

class IRewardedAds : public IAds {
 public:
  AdRewardEvent OnReceivedReward;
};

// What the two kinds share, over either interface.
template <class Interface>
class BaseAds : public Interface {
 public:
  BaseAds(IAdsLoader& loader, IAdsAdapter& adapter, IInitializer& initializer)
      : _adapter(adapter), _loader(loader), _initializer(initializer) {}

  void Dispose() override;
  bool AdsReady() const override;

 protected:
  void Connect(AdDisplayFailedEvent& failed, AdEvent& hidden, AdEvent& displayed, AdEvent& clicked);

  IAdsAdapter& _adapter;
  // Open to the derived kinds, so that RewardedAds can add its reward relay and Dispose still
  // clears everything together.
  SubscriptionGroup _relays;

 private:
  IAdsLoader& _loader;
  IInitializer& _initializer;
};

// The member templates are defined in the source file, which instantiates just these two; another
// interface needs a line in both places.
extern template class BaseAds<IAds>;
extern template class BaseAds<IRewardedAds>;

class InterstitialAds final : public BaseAds<IAds> {
 public:
  using BaseAds::BaseAds;

  void Initialize() override;
  void Show(const std::string& adUnitId) override { _adapter.ShowInterstitial(adUnitId); }
};

class RewardedAds final : public BaseAds<IRewardedAds> {
 public:
  using BaseAds::BaseAds;

  void Initialize() override;
  void Show(const std::string& adUnitId) override { _adapter.ShowRewarded(adUnitId); }
};

}  // namespace smithereens
