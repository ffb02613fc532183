/*
 * Fetches the game's records from the data container and keeps references to them beside those of
 * the base profile. All the work happens in the constructor; afterwards the accessors only hand
 * the references out.
 */
#include "core/profile/extended_user_profile.h"

#include "core/saves/data_container.h"
#include "core/session/common_data.h"
#include "core/session/time_data.h"
#include "core/session/ui_data.h"
#include "progression/characters/character_data.h"
#include "progression/experience/experience_data.h"
#include "progression/locations/location_data.h"
#include "progression/promotions/ko_data.h"
#include "progression/promotions/promotion_data.h"
#include "puppet/lifecycle/puppet_data.h"
#include "screens/photos/crop_photo_data.h"
#include "screens/roulette/roulette_data.h"
#include "weapons/catalogue/weapon_data.h"

namespace smithereens {

// The base runs first, so the inventory and player records are fetched before these. The rest
// follow the order in which the members are declared, whatever the order of this list. The types
// are qualified where an accessor of the same name hides the class inside this scope.
ExtendedUserProfile::ExtendedUserProfile(DataContainer& container, const Clock& clock)
    : UserProfile(container, clock),
      _experience(container.Get<ExperienceData>()),
      _locations(container.Get<LocationData>()),
      _characters(container.Get<smithereens::CharacterData>()),
      _weapons(container.Get<smithereens::WeaponData>()),
      _puppet(container.Get<smithereens::PuppetData>()),
      _promotions(container.Get<smithereens::PromotionData>()),
      _photos(container.Get<smithereens::CropPhotoData>()),
      _roulette(container.Get<smithereens::RouletteData>()),
      _ui(container.Get<smithereens::UiData>()),
      _time(container.Get<smithereens::TimeData>()),
      _knockOuts(container.Get<KOData>()),
      _common(container.Get<smithereens::CommonData>()) {}

}  // namespace smithereens
