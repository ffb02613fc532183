#pragma once

#include <string_view>

namespace smithereens {

enum class CharacterId;
enum class GalleryTabId;
enum class LocationId;
enum class UiElementId;
enum class WeaponId;
class AnalyticsService;
class ExtendedUserProfile;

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
