/*
 * Two groups of compile-time advertisement names, one for interstitials and one for rewards. The
 * arrays are inline, so files that include this share one object per name. Two constants with
 * alike names still differ by namespace and by string.
 */
#pragma once

namespace smithereens {

// The names under which advertisements are requested and reported.
namespace PlacementsInterstitial {

inline constexpr char AdsDollDeath[] = "ads_doll_death";
inline constexpr char AdsWeaponSelection[] = "ads_weapon_selection";
inline constexpr char AdsWeaponShop[] = "ads_weapon_shop";
inline constexpr char AdsClosedShop[] = "ads_closed_shop";
inline constexpr char AdsLocation[] = "ads_location";
inline constexpr char AdsRestart[] = "ads_restart";
inline constexpr char AdsPlusPromotion[] = "ads_plus_promotion";

}  // namespace PlacementsInterstitial

namespace PlacementsReward {

inline constexpr char NewLocation[] = "ads_new_location";
inline constexpr char NewWeapon[] = "ads_new_weapon";
inline constexpr char Draw[] = "ads_draw";
// The string is what is requested and reported, and it does not follow the constant's name here,
// so search for either by its own spelling.
inline constexpr char TakePhoto[] = "ads_new_face";
inline constexpr char PromotionHero[] = "ads_promotion_hero";
inline constexpr char ShopHero[] = "ads_shop_hero";
inline constexpr char PromotionWeapon[] = "ads_promotion_weapon";
inline constexpr char SpinShop[] = "ads_spin_shop";
inline constexpr char SpinPromo[] = "ads_spin_promo";
inline constexpr char KOX2[] = "ads_ko_x2";

}  // namespace PlacementsReward

}  // namespace smithereens
