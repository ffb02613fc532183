/*
 * Ties one kind of advertisement to its loader. Connect passes the adapter's events on to the
 * kind's own, and asks for a load when the initializer gives the word and after a show fails or is
 * hidden.
 */
#include "services/ads/mediation/ad_kinds.h"

#include "services/ads/mediation/ads_loader.h"

namespace smithereens {

template <class Interface>
void BaseAds<Interface>::Connect(AdDisplayFailedEvent& failed, AdEvent& hidden, AdEvent& displayed,
                                 AdEvent& clicked) {
  _relays.Relay(failed, this->OnFailedToDisplay);
  _relays.Relay(hidden, this->OnHidden);
  _relays.Relay(displayed, this->OnDisplayed);
  _relays.Relay(clicked, this->OnClicked);

  const auto load = [this](auto&...) { _loader.Load(); };
  _relays.Add(_initializer.OnInitialize, load);
  _relays.Add(failed, load);
  _relays.Add(hidden, load);
  // This only makes the loader listen for results; the first load waits for OnInitialize.
  _loader.Initialize();
}

template <class Interface>
void BaseAds<Interface>::Dispose() {
  // The relays go first, so no late event can start a load on a disposed loader.
  _relays.Clear();
  _loader.Dispose();
}

template <class Interface>
bool BaseAds<Interface>::AdsReady() const {
  return _loader.HasAds();
}

template class BaseAds<IAds>;
template class BaseAds<IRewardedAds>;

void InterstitialAds::Initialize() {
  Connect(_adapter.OnInterstitialAdFailedToDisplay, _adapter.OnInterstitialHidden,
          _adapter.OnInterstitialDisplayed, _adapter.OnInterstitialClicked);
}

void RewardedAds::Initialize() {
  _relays.Relay(_adapter.OnRewardedAdReceivedReward, OnReceivedReward);
  Connect(_adapter.OnRewardedAdFailedToDisplay, _adapter.OnRewardedAdHidden,
          _adapter.OnRewardedAdDisplayed, _adapter.OnRewardedAdClicked);
}

}  // namespace smithereens
