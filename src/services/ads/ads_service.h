#pragma once

#include <string_view>

#include "engine/base/owner.h"

namespace smithereens {

class BaseAdsPresenter;
class IAdsAdapter;
class IInitializer;
class InterstitialPresenter;
class RewardedPresenter;
struct AdsModuleConfig;

// The advertising module's entry. The game shows through AdsExtendedService, which adds its pacing.
class IAdsService {
 public:
  virtual ~IAdsService() = default;

  // Starts the SDK, and loads as soon as it is ready.
  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
  virtual void SetHasUserConsent(bool enable) = 0;

  // Each answers exactly once: true for an interstitial that was shown, or a reward that was
  // earned.
  virtual void ShowInterstitial(std::string_view placement, Callback<bool> callback) = 0;
  virtual void ShowRewarded(std::string_view placement, Callback<bool> callback) = 0;

  // Starts the SDK, but loads nothing until AcceptGdpr.
  virtual void GdprInitialization() = 0;
  virtual void AcceptGdpr() = 0;

  virtual bool IsRewardedReady() const = 0;
  virtual bool IsInterReady() const = 0;

  // Once the SDK is ready after GdprInitialization: whether consent is automatic, and whether it
  // applies to this user.
  Event<bool, bool> OnGdprInitialization;

  // Before every request and after its answer, also when nothing is shown.
  Event<> OnShowRewarded;
  Event<> OnHideRewarded;
  Event<> OnShowInterstitial;
  Event<> OnHideInterstitial;
};

class AdsService final : public Owner, public IAdsService {
 public:
  AdsService(IInitializer& initializer, InterstitialPresenter& interstitial,
             RewardedPresenter& rewarded, IAdsAdapter& adapter, const AdsModuleConfig& config);

  void Initialize() override;
  void Dispose() override;
  void SetHasUserConsent(bool enable) override;
  void ShowInterstitial(std::string_view placement, Callback<bool> callback) override;
  void ShowRewarded(std::string_view placement, Callback<bool> callback) override;
  void GdprInitialization() override;
  void AcceptGdpr() override;
  bool IsRewardedReady() const override;
  bool IsInterReady() const override;

 private:
  void Show(BaseAdsPresenter& presenter, std::string_view placement, Callback<bool> callback,
            const Event<>& onHide);

  IInitializer& _initializer;
  BaseAdsPresenter& _interstitial;
  BaseAdsPresenter& _rewarded;
  IAdsAdapter& _adapter;
  const AdsModuleConfig& _config;
};

}  // namespace smithereens
