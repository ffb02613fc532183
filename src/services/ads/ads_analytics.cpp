/*
 * Maps each send method to one event name and the command that carries it. The placement and
 * result are not passed along here, so they have to be in the data provider before a send.
 */
#include "services/ads/ads_analytics.h"

#include "services/analytics/analytics_service.h"

namespace smithereens {

std::string AnalyticsHelper::Connection(const Device& device) {
  return NetworkUtil::HasConnection(device) ? "1" : "0";
}

// Clears the click as well as the texts, so that a new request does not inherit it from the last
// one.
void BaseAdAnalyticsDataProvider::Reset() {
  _clicked = false;
  _placement.clear();
  _result.clear();
}

void AdsAnalytics::SendVideoAdsAvailableEvent() {
  _video.available.Execute(EventNames::VideoAdsAvailable, false);
}

void AdsAnalytics::SendVideoAdsStartedEvent() {
  _video.started.Execute(EventNames::VideoAdsStarted, false);
}

void AdsAnalytics::SendVideoAdsWatchEvent() {
  _video.watch.Execute(EventNames::VideoAdsWatch, false);
}

void AdsAnalytics::SendInterstitialAvailableEvent() {
  _inter.available.Execute(EventNames::InterAdsAvailable, false);
}

void AdsAnalytics::SendInterstitialStartedEvent() {
  _inter.started.Execute(EventNames::InterAdsStarted, false);
}

void AdsAnalytics::SendInterstitialWatchEvent() {
  _inter.watch.Execute(EventNames::InterAdsWatch, false);
}

}  // namespace smithereens
