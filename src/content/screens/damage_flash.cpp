/*
 * Makes the red tint and three splats that show damage, in one group that starts invisible, and
 * lists them in the indicator.
 */
#include "content/screens/hud.h"
#include "screens/hud/hud_widgets.h"

namespace smithereens {
namespace {

constexpr Color kFlash = Rgb(0xEB3349, 0.28f);
constexpr UiBox kSplatBoxes[] = {
    {60, 330, 900, 1000}, {160, 400, 860, 1000}, {110, 290, 880, 1000}};

}  // namespace

DamageIndicator& AddDamageFlash(UiNode screen) {
  const auto flash = AddGroup(screen, "DamageFlash");
  flash->alpha = 0;
  AddImage(flash, "Tint", kScreenBox, Skins::Flat({kFlash}));

  auto& indicator = flash.Add<DamageIndicator>();
  indicator.viewGroup = flash;
  for (const UiBox& box : kSplatBoxes) {
    // Numbered from the list's size, so the splats get pictures 1, 2 and 3. Each must be added to
    // the list before the next is named.
    const std::string picture = fmt::format("splats/{}", indicator.damageEffects.size() + 1);
    const auto splat = AddImage(flash, "Splat", box, PictureSprite(picture));
    splat->fit = PictureFit::Stretch;
    splat.SetPivot({0.5f, 0.85f});  // It grows downwards.
    indicator.damageEffects.push_back(splat);
  }
  return indicator;
}

}  // namespace smithereens
