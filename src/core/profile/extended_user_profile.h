/*
 * Widens the basic profile with direct access to the records of the game's features. The class
 * holds references only, so the container must outlive it, and a change made through an accessor
 * is made to the container's own record.
 */
#pragma once

#include "core/profile/user_profile.h"

namespace smithereens {

// References need no complete type, so declarations are enough here; code that uses a record
// includes that record's header.
class CharacterData;
class CommonData;
class CropPhotoData;
class ExperienceData;
class KOData;
class LocationData;
class PromotionData;
class PuppetData;
class RouletteData;
class TimeData;
class UiData;
class WeaponData;

// The one profile of a run. Making it loads the game's records, which stay where they are.
class ExtendedUserProfile final : public UserProfile {
 public:
  // Passes both arguments on to UserProfile, then fetches each record once.
  ExtendedUserProfile(DataContainer& container, const Clock& clock);

  // The accessors are const but return mutable references: a const profile still allows its
  // records to be changed.
  ExperienceData& Experience() const { return _experience; }
  LocationData& LocationlData() const { return _locations; }
  // The method's name hides the class of the same name in this scope, hence the qualified type
  // here and below.
  smithereens::CharacterData& CharacterData() const { return _characters; }
  smithereens::WeaponData& WeaponData() const { return _weapons; }
  smithereens::PuppetData& PuppetData() const { return _puppet; }
  smithereens::PromotionData& PromotionData() const { return _promotions; }
  smithereens::CropPhotoData& CropPhotoData() const { return _photos; }
  smithereens::RouletteData& RouletteData() const { return _roulette; }
  smithereens::UiData& UiData() const { return _ui; }
  smithereens::TimeData& TimeData() const { return _time; }
  KOData& KoData() const { return _knockOuts; }
  smithereens::CommonData& CommonData() const { return _common; }

 private:
  // In the order they are loaded and saved.
  ExperienceData& _experience;
  // Reordering these members also reorders the fetches in the constructor.
  LocationData& _locations;
  smithereens::CharacterData& _characters;
  smithereens::WeaponData& _weapons;
  smithereens::PuppetData& _puppet;
  smithereens::PromotionData& _promotions;
  smithereens::CropPhotoData& _photos;
  smithereens::RouletteData& _roulette;
  smithereens::UiData& _ui;
  smithereens::TimeData& _time;
  KOData& _knockOuts;
  smithereens::CommonData& _common;
};

}  // namespace smithereens
