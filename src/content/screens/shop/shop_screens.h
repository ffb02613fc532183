#pragma once

#include "content/ui/kit.h"

namespace smithereens {

class GameWindowMediator;
class TemplateLibrary;

// The gallery, the weapon offer and the two roulettes.
void RegisterShopWindows(TemplateLibrary& library);

void BuildGalleryWindow(SceneObject& root);
void BuildWeaponPromotionWindow(SceneObject& root);
void BuildRouletteFreeWindow(SceneObject& root);
void BuildRouletteAdsWindow(SceneObject& root);

// On the HUD.
void AddShopButton(UiNode buttons, GameWindowMediator& mediator);

}  // namespace smithereens
