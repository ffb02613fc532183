#pragma once

#include "content/ui/kit.h"

namespace smithereens {

class BaseInputTutorial;
class DamageIndicator;
class DrawWindowOpenButtonView;
class GameWindowMediator;
class WeaponBarMediator;

// The templates of the windows of play.
void BuildGameWindow(SceneObject& root);
void BuildDrawWindow(SceneObject& root);
void BuildKOWindow(SceneObject& root);

// The sight of the weapons that fire while the finger holds.
void BuildAimMarker(SceneObject& root);

// The parts of the HUD.
DamageIndicator& AddDamageFlash(UiNode screen);
std::vector<Ref<BaseInputTutorial>> AddInputHints(UiNode screen);
WeaponBarMediator& AddWeaponBar(UiNode buttons);
void AddSettings(UiNode buttons, GameWindowMediator& mediator);

// For a scene that binds ILocationProgress, which the game's own does not.
void AddLocationProgressBar(UiNode widgets);

// The bounce and the tapping finger of a button at the side of the screen.
DrawWindowOpenButtonView& AddAttentionAnimation(const UiButton& button);

}  // namespace smithereens
