/*
 * Maps a window's type to the path of its template through a fixed table. PathOf searches the
 * table from top to bottom and throws for a type that is not in it, so a new window needs both a
 * declaration and an entry here.
 */
#include "app/windows_path_provider.h"

namespace smithereens {

// Declarations suffice, since only the identity of each type is used. They must stay in this
// namespace, or they would name different types.
class DrawWindow;
class GalleryWindow;
class GameWindow;
class KOWindow;
class LocationPlusCharacterWindow;
class RouletteAdsWindow;
class RouletteFreeWindow;
class TakePhotoWindow;
class WeaponPromotionWindow;

namespace {

constexpr std::pair<TypeId, std::string_view> kPaths[] = {
    {TypeOf<GameWindow>(), "windows/game_window"},
    {TypeOf<DrawWindow>(), "windows/draw_window"},
    {TypeOf<GalleryWindow>(), "windows/gallery_window"},
    {TypeOf<WeaponPromotionWindow>(), "windows/weapon_promotion_window"},
    {TypeOf<LocationPlusCharacterWindow>(), "windows/location_plus_character_promotion_window"},
    {TypeOf<TakePhotoWindow>(), "windows/take_photo_window"},
    {TypeOf<KOWindow>(), "windows/ko_window"},
    {TypeOf<RouletteAdsWindow>(), "windows/roulette_ads_window"},
    {TypeOf<RouletteFreeWindow>(), "windows/roulette_free_window"},
};

}  // namespace

std::string_view WindowsPathProvider::PathOf(TypeId window) const {
  for (const auto& [type, path] : kPaths) {
    // The view points into a string literal, so it stays valid for the whole run.
    if (type == window) return path;
  }
  throw Error("Not found path for window : {}", window->name);
}

}  // namespace smithereens
