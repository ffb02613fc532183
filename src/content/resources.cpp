/*
 * Fills the template library with pairs of a resource path and a function that builds it. The
 * builders are handed over, not called, so nothing is created here. Groups with many members are
 * left to register functions of their own.
 */
#include "content/resources.h"

#include "content/characters/template/puppet_template.h"
#include "content/locations/locations.h"
#include "content/screens/gift_windows.h"
#include "content/screens/hud.h"
#include "content/screens/photo_screens.h"
#include "content/screens/shop/shop_screens.h"
#include "content/weapons/weapons.h"
#include "engine/scene/template_library.h"

namespace smithereens {

void RegisterResources(TemplateLibrary& library) {
  // "levels/", under the names in config/levels.json.
  RegisterLevels(library);

  // "puppets/".
  RegisterPuppets(library);

  // "weapons/", with their ammunition.
  library.Register("weapons/uniq/tap", BuildFinger);
  // A path is what the game asks for, so it has to stay as it is even where the builder is called
  // something else, as with "hand" below.
  RegisterThrownWeapons(library);
  RegisterGuns(library);
  RegisterEnergyWeapons(library);
  RegisterSwungWeapons(library);
  library.Register("weapons/uniq/hand", BuildBoxingGloves);
  library.Register("weapons/uniq/omnicator", BuildSkyPen);
  library.Register("weapons/uniq/tornado", BuildTornado);

  // "windows/".
  library.Register("windows/game_window", BuildGameWindow);
  library.Register("windows/draw_window", BuildDrawWindow);
  library.Register("windows/take_photo_window", BuildTakePhotoWindow);
  // This path has no "windows/" before it, unlike its neighbours.
  library.Register("Pictrim", BuildCropScreen);
  library.Register("windows/location_plus_character_promotion_window", BuildGiftWindow);
  library.Register("windows/ko_window", BuildKOWindow);
  RegisterShopWindows(library);
}

}  // namespace smithereens
