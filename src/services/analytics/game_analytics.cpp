/*
 * Turns moments of the game into analytics events. Each method gathers its values from the
 * arguments and from the player's profile as it stands at the time of the call, then hands them to
 * the analytics service under a name from GameEvents. The weapon and plus promotions also raise a
 * counter in the profile; the other methods only read it. No event here asks for the buffer to be
 * sent at once.
 */
#include "services/analytics/game_analytics.h"

#include "core/helpers/enum_utility.h"
#include "core/profile/extended_user_profile.h"
#include "progression/characters/character_data.h"
#include "progression/experience/experience_data.h"
#include "progression/locations/location_data.h"
#include "progression/promotions/promotion_data.h"
#include "puppet/lifecycle/puppet_data.h"
#include "screens/photos/crop_photo_data.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/game_events.h"

namespace smithereens {
namespace {

// The name EnumUtility gives a value is what gets reported, so changing such a name splits the
// collected data in two.
template <class Enum>
std::string NameOf(Enum value) {
  return std::string(EnumUtility::GetName(value));
}

const char* OfferResult(bool accepted) { return accepted ? "buy" : "skip"; }

}  // namespace

// Level and experience are read here, so the profile must already hold the new level when this is
// called.
void GameAnalytics::SendLevelUpEvent() {
  const ExperienceData& data = _profile.Experience();
  _analytics.Track(GameEvents::LevelUp, {{Parameters::Level, data.Level()},
                                         {Parameters::Experience, data.Experience()},
                                         {Parameters::PlayTime, _profile.GetPlaytime()}});
}

// The death and revival counts are read and not raised here. For the event to include the latest
// death, the profile must have counted it before the call.
void GameAnalytics::SendDollEvent(WeaponId currentWeapon) {
  const PuppetData& data = _profile.PuppetData();
  _analytics.Track(GameEvents::Doll, {{Parameters::AmountDead, data.DeathCount()},
                                      {Parameters::DeadWeapon, NameOf(currentWeapon)},
                                      {Parameters::AmountRevival, data.ReviveCount()}});
}

void GameAnalytics::SendWeaponEvent(WeaponId id) {
  _analytics.Track(GameEvents::Weapon, {{Parameters::ChoiceWeapon, NameOf(id)}});
}

void GameAnalytics::SendGetWeapon(WeaponId id, bool forMoney) {
  _analytics.Track(GameEvents::GetWeapon,
                   {{Parameters::Placement, forMoney ? "buy_weapon" : "ads_weapon"},
                    {Parameters::Weapon, NameOf(id)}});
}

// The number comes from the profile and the name from the argument, so the two agree only if the
// profile is up to date for this location.
void GameAnalytics::SendLocationEvent(LocationId id) {
  _analytics.Track(GameEvents::Location,
                   {{Parameters::LocationNumber, _profile.LocationlData().LocationNumber()},
                    {Parameters::ChoiceLocation, NameOf(id)}});
}

void GameAnalytics::SendUiEvent(UiElementId id) {
  _analytics.Track(GameEvents::Ui, {{Parameters::Ui, NameOf(id)}});
}

void GameAnalytics::SendUiEvent(GalleryTabId id) {
  // There is no default, so a compiler that checks switches over enums can point out a new tab
  // that has no case here.
  switch (id) {
    case GalleryTabId::Weapon:
      return SendUiEvent(UiElementId::shop_weapon);
    case GalleryTabId::Location:
      return SendUiEvent(UiElementId::shop_location);
    // The character tab is reported under the name of shop_hero, so the data does not use the
    // tab's own name.
    case GalleryTabId::Character:
      return SendUiEvent(UiElementId::shop_hero);
    // Opening this tab sends no event.
    case GalleryTabId::Face:
      return;
  }
}

// The promotion count is sent as the profile holds it, while the weapon and plus versions raise
// theirs first.
void GameAnalytics::SendCharacterPromotionEvent(CharacterId id, bool result) {
  _analytics.Track(GameEvents::CharacterPromotion,
                   {{Parameters::PromotionNumber, _profile.CharacterData().PromotionCount()},
                    {Parameters::PromotionResult, OfferResult(result)},
                    {Parameters::HeroName, NameOf(id)}});
}

void GameAnalytics::SendWeaponPromotionEvent(WeaponId id, bool result) {
  PromotionData& data = _profile.PromotionData();
  // Raised before it is read, so the event carries the number of this promotion: with 2 counted so
  // far it sends 3. Call this once per offer, since a repeated call moves the count on again.
  data.IncreaseWeaponPromotionCount();
  _analytics.Track(GameEvents::WeaponPromotion,
                   {{Parameters::PromotionNumber, data.WeaponPromotionCount()},
                    {Parameters::PromotionResult, OfferResult(result)},
                    {Parameters::WeaponName, NameOf(id)}});
}

void GameAnalytics::SendPlusPromotionEvent() {
  PromotionData& data = _profile.PromotionData();
  // The count goes up first here too, so the first promotion is reported as 1 and not 0.
  data.IncreasePlusPromotionCount();
  _analytics.Track(GameEvents::PlusPromotion,
                   {{Parameters::PromotionNumber, data.PlusPromotionCount()}});
}

void GameAnalytics::SendShopRoulette(bool ads) {
  _analytics.Track(GameEvents::ShopRoulette,
                   {{Parameters::Placement, ads ? "ads_spin" : "free_spin"}});
}

// Spinning and skipping share one event and differ only in the placement, so a query for spins has
// to filter on it.
void GameAnalytics::SendSpinPromoRoulette() {
  _analytics.Track(GameEvents::PromoRoulette, {{Parameters::Placement, "spin"}});
}

void GameAnalytics::SendSkipPromoRoulette() {
  _analytics.Track(GameEvents::PromoRoulette, {{Parameters::Placement, "skip"}});
}

void GameAnalytics::SendTakePhotoButtonPress(int deathCount) {
  SendPhotoPress(GameEvents::PhotoButtonPress, deathCount);
}

void GameAnalytics::SendTakePhotoSelectPress(int deathCount) {
  SendPhotoPress(GameEvents::PhotoSelected, deathCount);
}

// The reward and free crops send the same parameters and are told apart by the event's name alone.
void GameAnalytics::SendTakePhotoCropRewardPress(int deathCount) {
  SendPhotoPress(GameEvents::PhotoCropRvClick, deathCount);
}

void GameAnalytics::SendTakePhotoCropFreePress(int deathCount) {
  SendPhotoPress(GameEvents::PhotoCropFreeClick, deathCount);
}

void GameAnalytics::SendPhotoUseNew(int deathCount) {
  SendPhotoUse(GameEvents::PhotoUseNew, deathCount);
}

void GameAnalytics::SendPhotoUseOld(int deathCount) {
  SendPhotoUse(GameEvents::PhotoUseOld, deathCount);
}

// The death count travels as the Level parameter, so in the photo events Level does not mean the
// experience level that SendLevelUpEvent reports.
void GameAnalytics::SendPhotoPress(std::string_view event, int deathCount) {
  _analytics.Track(
      event, {{Parameters::Level, deathCount}, {Parameters::PlayTime, _profile.GetPlaytime()}});
}

// Sends what SendPhotoPress does plus the applied count from the profile. That count is read here,
// so whether it includes the current photo depends on the caller updating the profile before or
// after this call.
void GameAnalytics::SendPhotoUse(std::string_view event, int deathCount) {
  _analytics.Track(event, {{Parameters::Level, deathCount},
                           {Parameters::PlayTime, _profile.GetPlaytime()},
                           {Parameters::Count, _profile.CropPhotoData().UniqAppliedCount()}});
}

}  // namespace smithereens
