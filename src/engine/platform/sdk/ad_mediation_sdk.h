#pragma once

#include <string>

#include "engine/base/event.h"

namespace smithereens {

enum class AdFormat { Interstitial, Rewarded };

// Whether the SDK thinks that this user must be asked for consent.
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

struct AdSdkConfiguration {
  ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

struct AdInfo {
  std::string network;  // Which one filled the request.
};

struct AdErrorInfo {
  int code = 0;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// Each of these starts with the ad unit's id.
using AdEvent = Event<const std::string&, const AdInfo&>;
using AdLoadFailedEvent = Event<const std::string&, const AdErrorInfo&>;
using AdDisplayFailedEvent = Event<const std::string&, const AdErrorInfo&, const AdInfo&>;
using AdRewardEvent = Event<const std::string&, const AdReward&, const AdInfo&>;

// What becomes of the advertisements of one format.
struct AdNotifications {
  AdEvent OnLoaded;
  AdLoadFailedEvent OnLoadFailed;
  AdDisplayFailedEvent OnDisplayFailed;
  AdEvent OnDisplayed;
  AdEvent OnClicked;
  AdRewardEvent OnReceivedReward;  // Rewarded ones only, before OnHidden.
  AdEvent OnHidden;
};

// Where a vendor's advertising SDK goes. Its notifications come on the main thread.
class IAdMediationSdk {
 public:
  virtual ~IAdMediationSdk() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
  virtual void SetHasUserConsent(bool consent) = 0;

  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;

  // Uses up the loaded advertisement, and ends in either OnDisplayFailed or OnHidden.
  virtual void Show(AdFormat format, const std::string& adUnitId) = 0;
  virtual void ShowMediationDebugger() = 0;

  Event<const AdSdkConfiguration&> OnSdkInitialized;
  AdNotifications interstitial;
  AdNotifications rewarded;
};

}  // namespace smithereens
