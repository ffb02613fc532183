/*
 * Loads the game's configuration structs from JSON and binds each as a value under its own type.
 * The reading happens during the call and not at first use, so the assets and the template library
 * must be ready by then.
 */
#include "app/configs_installer.h"

#include "progression/characters/characters_library.h"
#include "progression/experience/experience_config.h"
#include "progression/levels/levels_config.h"
#include "progression/locations/locations_library.h"
#include "progression/money/money_size_library.h"
#include "progression/promotions/ko_config.h"
#include "progression/promotions/promotion_configs.h"
#include "puppet/face/speech_config.h"
#include "puppet/grabbing/hold_config.h"
#include "screens/roulette/roulette_config.h"
#include "weapons/catalogue/weapons_library.h"

namespace smithereens {

void ConfigsInstaller(Container& container) {
  // The string is the file's name without folder or extension: "levels" is read from
  // config/levels.json. It need not resemble the type, as "gift_promotion" below shows, so
  // renaming a file means changing its string here.
  BindConfig<LevelsConfig>(container, "levels");
  BindConfig<LocationsLibrary>(container, "locations");
  BindConfig<ExperienceConfig>(container, "experience");
  BindConfig<CharactersLibrary>(container, "characters");
  BindConfig<LocationPlusCharacterPromotionConfig>(container, "gift_promotion");
  BindConfig<WeaponPromotionConfig>(container, "weapon_promotion");
  BindConfig<WeaponsLibrary>(container, "weapons");
  BindConfig<SpeechConfig>(container, "speech");
  BindConfig<KOConfig>(container, "knock_out");
  BindConfig<HoldConfig>(container, "hold");
  // The two roulettes have a type each, which lets both configurations sit in one container.
  BindConfig<AdsRouletteConfig>(container, "ads_roulette");
  BindConfig<FreeRouletteConfig>(container, "free_roulette");
  BindConfig<MoneySizeLibrary>(container, "money_sizes");
  BindConfig<RoulettePromotionConfig>(container, "roulette_promotion");
}

}  // namespace smithereens
