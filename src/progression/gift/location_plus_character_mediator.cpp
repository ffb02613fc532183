/*
 * Carries out the gift window's requests by handing each to the window service, a puppet command,
 * analytics, ads or a picture library. Construct has to run first, because the other methods use
 * the stored pointers without a check.
 */
#include "progression/gift/location_plus_character_mediator.h"

#include "core/helpers/placements.h"
#include "progression/characters/characters_library.h"
#include "progression/locations/locations_library.h"
#include "puppet/death/death_commands.h"
#include "screens/hud/game_window.h"
#include "services/ads/ads_extended_service.h"
#include "services/analytics/game_analytics.h"

namespace smithereens {

void LocationPlusCharacterMediator::Construct(IWindowService& windows, ILocationManager& locations,
                                              ICharacterManager& characters,
                                              PuppetRestoreCommand& restore,
                                              PuppetRestoreFxCommand& restoreFx,
                                              LocationsLibrary& locationsLibrary,
                                              CharactersLibrary& charactersLibrary,
                                              AdsExtendedService& ads, GameAnalytics& analytics) {
  // Only addresses are kept, so each of these objects has to outlive the mediator.
  _windows = &windows;
  _locations = &locations;
  _characters = &characters;
  _restore = &restore;
  _restoreFx = &restoreFx;
  _locationsLibrary = &locationsLibrary;
  _charactersLibrary = &charactersLibrary;
  _ads = &ads;
  _analytics = &analytics;
}

// Spawn starts the task that shows the window, and the caller goes on without awaiting it.
void LocationPlusCharacterMediator::OpenGameWindow() { Spawn(_windows->Show<GameWindow>()); }

void LocationPlusCharacterMediator::RestorePuppet() { _restore->Execute(); }

void LocationPlusCharacterMediator::RestorePuppetFx() { _restoreFx->Execute(); }

void LocationPlusCharacterMediator::SendPlusPromotionAnalyticsEvent() {
  _analytics->SendPlusPromotionEvent();
}

void LocationPlusCharacterMediator::ShowAdsPlusPromotionInterstitial() {
  _ads->ShowInterstitial(PlacementsInterstitial::AdsPlusPromotion);
}

void LocationPlusCharacterMediator::ShowAdsPlusPromotionInterstitialWithDelay(float delay) {
  // Uses the same placement as the call without a delay; only the wait, in seconds, differs.
  _ads->ShowInterstitial(delay, PlacementsInterstitial::AdsPlusPromotion);
}

// The type of the id picks the library, so one name serves both kinds of gift. The result is a
// reference and not a copy.
const Sprite& LocationPlusCharacterMediator::PictureOf(LocationId id) const {
  return (*_locationsLibrary)[id].LocationPicture();
}

const Sprite& LocationPlusCharacterMediator::PictureOf(CharacterId id) const {
  return (*_charactersLibrary)[id].CharacterPicture();
}

}  // namespace smithereens
