/*
 * Holds the strings that name analytics events, their parameters and two fixed values. Event names
 * are what a command's Execute takes, and parameter keys fill the pairs that a payload's Get
 * returns. Separate namespaces let an event and a parameter share both identifier and text, as
 * Weapon and Ui do, so callers must qualify them.
 */
#pragma once

// The vocabulary of the game's analytics. Reports are keyed on it, misspellings included.
namespace smithereens {

namespace GameEvents {
inline constexpr char LevelStart[] = "level_start";
inline constexpr char LevelFinish[] = "level_finish";
inline constexpr char LevelUp[] = "level_up";
inline constexpr char Doll[] = "doll";
inline constexpr char GetWeapon[] = "get_weapon";
inline constexpr char Weapon[] = "weapon";
inline constexpr char Location[] = "location";
inline constexpr char Ui[] = "ui";
inline constexpr char CharacterPromotion[] = "character_promotion";
inline constexpr char WeaponPromotion[] = "weapon_promotion";
inline constexpr char PlusPromotion[] = "plus_promotion";
inline constexpr char PhotoButtonPress[] = "photo_btn_press";
// The text is not the constant's name in another case: this one sends "photo_select", without the
// ending.
inline constexpr char PhotoSelected[] = "photo_select";
// The capitals in this and the next name are part of the text; lowercasing them to match the
// others would make a different event.
inline constexpr char PhotoCropRvClick[] = "photo_RV_press";
inline constexpr char PhotoCropFreeClick[] = "photo_Free_press";
inline constexpr char PhotoUseNew[] = "photo_use_new";
inline constexpr char PhotoUseOld[] = "photo_use_old";
inline constexpr char ShopRoulette[] = "shop_roulette";
inline constexpr char PromoRoulette[] = "promo_roulette";
}  // namespace GameEvents

namespace Parameters {
inline constexpr char LevelNumber[] = "level_number";
// Sent beside the level number in the start and finish payloads, but taken from the profile's
// level, not the loaded one.
inline constexpr char LevelCount[] = "level_count";
inline constexpr char LevelRandom[] = "level_random";
inline constexpr char Result[] = "result";
// The finish payload sends whole seconds here, as an int.
inline constexpr char Time[] = "time";
inline constexpr char Progress[] = "progress";
inline constexpr char ChunkNumber[] = "chunk_number";
inline constexpr char Level[] = "level";
inline constexpr char Experience[] = "expa";
inline constexpr char PlayTime[] = "play_time";
inline constexpr char AmountDead[] = "amount_dead";
inline constexpr char DeadWeapon[] = "dead_weapon";
inline constexpr char AmountRevival[] = "amount_revival";
inline constexpr char ChoiceWeapon[] = "choice_weapon";
inline constexpr char Weapon[] = "weapon";
inline constexpr char WeaponName[] = "weapon_name";
inline constexpr char Placement[] = "placement";
inline constexpr char LocationNumber[] = "location_number";
inline constexpr char ChoiceLocation[] = "choice_location";
inline constexpr char Ui[] = "ui";
// This key and the next share a spelling that the event names lack, so a search for "promotion"
// misses both.
inline constexpr char PromotionNumber[] = "promoution_number";
inline constexpr char PromotionResult[] = "promoution_result";
inline constexpr char HeroName[] = "hero_name";
inline constexpr char Count[] = "count";
}  // namespace Parameters

namespace DefaultParameterValues {
inline constexpr char LevelWin[] = "win";
inline constexpr char LevelLose[] = "lose";
}  // namespace DefaultParameterValues

}  // namespace smithereens
