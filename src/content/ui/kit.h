#pragma once

// All that a screen's template is written in:
//
//   const UiNode screen = SetUpCanvas(root, CanvasOrder::Window);
//   AddDimmer(screen);
//   AddRays(screen, {540, 930});
//   view.weaponIcon = AddMedallion(screen, {540, 930});
//   view.getButton = AddAdButton(screen, "GetButton", {180, 1480, 720, 188}, "GET IT FREE");
//   view.closeButton = AddCloseButton(AddSafeArea(screen));

#include "content/ui/buttons.h"
#include "content/ui/decorations.h"
#include "content/ui/elements.h"
#include "content/ui/palette.h"
#include "content/ui/ui_node.h"
