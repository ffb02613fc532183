/*
 * Defines what is reported about advertisements and how it is gathered. A presenter writes the
 * placement, click and result of its current request into a data provider, then asks AdsAnalytics
 * to send an event. The payloads keep a reference to the provider and read it when Get is called,
 * so the provider must be up to date before each send and must outlive its payloads. The
 * provider's type also fixes the kind of advertisement reported.
 */
#pragma once

#include <string>
#include <string_view>

#include "services/analytics/level_events.h"

namespace smithereens {

class Device;

namespace EventNames {
// The three stages of a request: available when it is made, started when the advertisement appears
// or fails to, and watch when it closes. The video names belong to rewarded advertisements.
inline constexpr char VideoAdsAvailable[] = "video_ads_available";
inline constexpr char VideoAdsStarted[] = "video_ads_started";
inline constexpr char VideoAdsWatch[] = "video_ads_watch";
inline constexpr char InterAdsAvailable[] = "inter_ads_available";
inline constexpr char InterAdsStarted[] = "inter_ads_started";
inline constexpr char InterAdsWatch[] = "inter_ads_watch";
}  // namespace EventNames

namespace ParameterNames {
inline constexpr char AdType[] = "ad_type";
inline constexpr char Placement[] = "placement";
inline constexpr char Connection[] = "connection";
inline constexpr char LevelType[] = "level_type";
inline constexpr char Result[] = "result";
}  // namespace ParameterNames

namespace AdsAnalyticsInfo {
// The first two are kinds, the rest are results. A rewarded request that is shown, clicked and
// rewarded reports success, then start, then clicked.
inline constexpr char Rewarded[] = "rewarded";
inline constexpr char Interstitial[] = "interstitial";
inline constexpr char Watched[] = "watched";
inline constexpr char Clicked[] = "clicked";
inline constexpr char Canceled[] = "canceled";
inline constexpr char Success[] = "success";
inline constexpr char NotAvailable[] = "not_available";
inline constexpr char Start[] = "start";
inline constexpr char Cancel[] = "cancel";
inline constexpr char Fail[] = "fail";
}  // namespace AdsAnalyticsInfo

namespace AnalyticsHelper {
// "1" while the device reaches any network, else "0".
std::string Connection(const Device& device);
}  // namespace AnalyticsHelper

// What there is to report of the current request: a presenter writes it, its payloads read it.
class IAdAnalyticsDataProvider {
 public:
  virtual ~IAdAnalyticsDataProvider() = default;

  virtual bool Clicked() const = 0;
  // Returned by reference to the live text, so a caller that needs the value beyond the next
  // request has to copy it.
  virtual const std::string& Placement() const = 0;
  virtual const std::string& Result() const = 0;
  virtual void Click() = 0;
  virtual void SetResult(std::string_view result) = 0;
  virtual void SetPlacement(std::string_view placement) = 0;
  virtual void Reset() = 0;
};

// Holds the state for both kinds. The classes derived from it add only kAdType, yet being separate
// types they keep a presenter from being given the other kind's provider.
class BaseAdAnalyticsDataProvider : public IAdAnalyticsDataProvider {
 public:
  bool Clicked() const override { return _clicked; }
  const std::string& Placement() const override { return _placement; }
  const std::string& Result() const override { return _result; }
  // Stays set until Reset, so the click can still be seen when the advertisement closes.
  void Click() override { _clicked = true; }
  void SetResult(std::string_view result) override { _result = result; }
  void SetPlacement(std::string_view placement) override { _placement = placement; }
  void Reset() override;

 private:
  bool _clicked = false;
  std::string _placement;
  std::string _result;
};

class InterAnalyticsDataProvider final : public BaseAdAnalyticsDataProvider {
 public:
  // A static constant and not a virtual method, because the payload templates read it from the
  // type.
  static constexpr const char* kAdType = AdsAnalyticsInfo::Interstitial;
};

class RewardedAnalyticsDataProvider final : public BaseAdAnalyticsDataProvider {
 public:
  static constexpr const char* kAdType = AdsAnalyticsInfo::Rewarded;
};

// The kind, placement, connection and result of a request.
template <class Provider>
class AdsPayload final : public IPayload {
 public:
  // Stores references only, so both arguments must outlive the payload.
  AdsPayload(const Provider& request, const Device& device) : _request(request), _device(device) {}

  AnalyticsParameters Get() const override {
    // Built afresh on each call, so the connection is the one at the time of reading, not at the
    // time of the request.
    return {{ParameterNames::AdType, Provider::kAdType},
            {ParameterNames::Placement, _request.Placement()},
            {ParameterNames::Connection, AnalyticsHelper::Connection(_device)},
            {ParameterNames::Result, _request.Result()}};
  }

 private:
  const Provider& _request;
  const Device& _device;
};

// The same, after the level's numbers.
template <class Provider>
class AdsWatchPayload final : public IPayload {
 public:
  AdsWatchPayload(const Provider& request, const Device& device,
                  const ILevelAnalyticsDataProvider& level, const UserProfile& profile)
      : _level(profile, level), _request(request, device) {}

  AnalyticsParameters Get() const override {
    // The level's parameters come first and the four of the request are appended as they are, with
    // no check for a name that occurs twice.
    AnalyticsParameters parameters = _level.Get();
    // The loop keeps the temporary list alive until it ends, so its entries can be moved out
    // instead of copied.
    for (auto& parameter : _request.Get()) parameters.push_back(std::move(parameter));
    return parameters;
  }

 private:
  // Takes the profile before the level, the reverse of this class's own constructor.
  StartLevelEventPayload _level;
  AdsPayload<Provider> _request;
};

using InterAdsAvailablePayload = AdsPayload<InterAnalyticsDataProvider>;
using InterAdsStartedPayload = AdsPayload<InterAnalyticsDataProvider>;
using InterAdsWatchPayload = AdsWatchPayload<InterAnalyticsDataProvider>;
using VideoAdsAvailablePayload = AdsPayload<RewardedAnalyticsDataProvider>;
using VideoAdsStartedPayload = AdsPayload<RewardedAnalyticsDataProvider>;
using VideoAdsWatchPayload = AdsWatchPayload<RewardedAnalyticsDataProvider>;

using InterAdsAvailableEvent = EventCommand<struct InterAdsAvailableTag>;
using InterAdsStartedEvent = EventCommand<struct InterAdsStartedTag>;
using InterAdsWatchEvent = EventCommand<struct InterAdsWatchTag>;
using VideoAdsAvailableEvent = EventCommand<struct VideoAdsAvailableTag>;
using VideoAdsStartedEvent = EventCommand<struct VideoAdsStartedTag>;
using VideoAdsWatchEvent = EventCommand<struct VideoAdsWatchTag>;

// Sends the six advertising events.
class AdsAnalytics {
 public:
  // Each event is a distinct type by its tag, so swapping two arguments does not compile.
  AdsAnalytics(VideoAdsAvailableEvent& videoAvailable, VideoAdsStartedEvent& videoStarted,
               VideoAdsWatchEvent& videoWatch, InterAdsAvailableEvent& interAvailable,
               InterAdsStartedEvent& interStarted, InterAdsWatchEvent& interWatch)
      : _video{videoAvailable, videoStarted, videoWatch},
        _inter{interAvailable, interStarted, interWatch} {}

  void SendVideoAdsAvailableEvent();
  void SendVideoAdsStartedEvent();
  void SendVideoAdsWatchEvent();
  void SendInterstitialAvailableEvent();
  void SendInterstitialStartedEvent();
  void SendInterstitialWatchEvent();

 private:
  // Refers to the commands by their common type, so one struct serves both kinds. The commands
  // belong to someone else and must outlive AdsAnalytics.
  struct Commands {
    SendEventCommand& available;
    SendEventCommand& started;
    SendEventCommand& watch;
  };

  Commands _video;
  Commands _inter;
};

}  // namespace smithereens
