#pragma once

#include "content/ui/kit.h"

namespace smithereens {

class DamageIndicator;
class DrawWindowOpenButtonView;
class GameWindowMediator;

// The templates of the windows of play.
void BuildGameWindow(SceneObject& root);
void BuildKOWindow(SceneObject& root);

// The sight of the weapons that fire while the finger holds.
void BuildAimMarker(SceneObject& root);

// The parts of the HUD.
DamageIndicator& AddDamageFlash(UiNode screen);
void AddSettings(UiNode buttons, GameWindowMediator& mediator);

// The bounce and the tapping finger of a button at the side of the screen.
DrawWindowOpenButtonView& AddAttentionAnimation(const UiButton& button);

}  // namespace smithereens
