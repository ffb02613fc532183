#pragma once

#include <string_view>

#include "progression/characters/character_id.h"
#include "progression/locations/location_id.h"
#include "screens/gallery/gallery_tab_id.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

class AnalyticsService;
class ExtendedUserProfile;

// Reported by name.
enum class UiElementId {
  restart,
  shop,
  scroll_menu_more,
  scroll_menu_open,
  shop_weapon,
  shop_hero,
  shop_location,
};

// One operation for each event of the game. A `deathCount` is the puppet's total of deaths.
class GameAnalytics {
 public:
  GameAnalytics(AnalyticsService& analytics, ExtendedUserProfile& profile)
      : _analytics(analytics), _profile(profile) {}

  void SendLevelUpEvent();
  void SendDollEvent(WeaponId currentWeapon);
  void SendWeaponEvent(WeaponId id);
  void SendGetWeapon(WeaponId id, bool forMoney);
  void SendLocationEvent(LocationId id);
  void SendUiEvent(UiElementId id);
  void SendUiEvent(GalleryTabId id);  // Nothing for the face tab.

  void SendCharacterPromotionEvent(CharacterId id, bool result);

  // These two first raise their saved counter of promotions.
  void SendWeaponPromotionEvent(WeaponId id, bool result);
  void SendPlusPromotionEvent();

  void SendShopRoulette(bool ads);
  void SendSpinPromoRoulette();
  void SendSkipPromoRoulette();

  void SendTakePhotoButtonPress(int deathCount);
  void SendTakePhotoSelectPress(int deathCount);
  void SendTakePhotoCropRewardPress(int deathCount);
  void SendTakePhotoCropFreePress(int deathCount);
  void SendPhotoUseNew(int deathCount);
  void SendPhotoUseOld(int deathCount);

 private:
  void SendPhotoPress(std::string_view event, int deathCount);
  void SendPhotoUse(std::string_view event, int deathCount);

  AnalyticsService& _analytics;
  ExtendedUserProfile& _profile;
};

}  // namespace smithereens
