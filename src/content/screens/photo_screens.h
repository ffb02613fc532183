#pragma once

#include "content/ui/kit.h"

namespace smithereens {

void BuildTakePhotoWindow(SceneObject& root);
void BuildCropScreen(SceneObject& root);
void BuildPhotoPicker(SceneObject& root);

// The HUD's photo and clear-face buttons.
void AddPhotoButtons(UiNode buttons);

}  // namespace smithereens
