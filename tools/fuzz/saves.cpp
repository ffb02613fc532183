// Any text is either refused by a record, or read into one that saves and loads again unchanged.

#include <cstdlib>

#include "core/profile/player_data.h"
#include "core/profile/user_inventory.h"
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
#include "services/ads/ads_data_container.h"
#include "weapons/catalogue/weapon_data.h"

namespace smithereens {
namespace {

// Begins from default data and a new clock on each call, so two calls differ only by the text they
// read.
template <class Record>
std::string Resave(std::string_view text) {
  Record record;
  record.InitDefaultData(VirtualClock());
  Archive::Read(record, text);
  return record.SerializeData();
}

// Only the first read may refuse the text. Once it has been accepted, an Error from either Resave
// is not caught and stops the fuzzer as a finding.
template <class Record>
void Try(std::string_view text) {
  try {
    Record record;
    Archive::Read(record, text);
  } catch (const Error&) {
    return;
  }
  const std::string saved = Resave<Record>(text);
  // Compares the second save with the first and not with the input, as accepted text need not be
  // written the way a record writes it.
  if (Resave<Record>(saved) != saved) std::abort();
}

template <class... Records>
void TryEach(std::string_view text) {
  (Try<Records>(text), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  // Every input goes to all the record types, and a refusal by one does not keep it from the rest.
  TryEach<AdsDataContainer, CharacterData, CommonData, CropPhotoData, ExperienceData, KOData,
          LocationData, PlayerData, PromotionData, PuppetData, RouletteData, TimeData, UiData,
          UserInventory, WeaponData>({bytes, size});
  return 0;
}

}  // namespace smithereens
