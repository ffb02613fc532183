#include "content/services/service_screens.h"
#include "content/ui/kit.h"
#include "services/debug/cheat_menu_controller.h"

namespace smithereens {

void BuildDebugPanel(SceneObject& root) {
  root.SetName("DebugPanel");
  const UiNode screen = AddSafeArea(SetUpCanvas(root, CanvasOrder::DebugMenu));
  auto& menu = root.Add<CheatMenuController>();

  // Above the health bar, where no screen has a control.
  menu.cheatActivator =
      AddHitArea(screen, "DebugTarget", {390, 0, 300, 56, Anchor::Top}).Add<CheatActivator>();

  // Below the HUD's left buttons, and enlarged until an entry is as tall as any other touch area,
  // 132 units, and its label as large as the smallest of the game's.
  const UiNode items = screen.Child("Items", {0, 1120, 300, 270, Anchor::Left});
  items.SetPivot({0, 1});
  items.Object().SetLocalScale(Vec3(1.65f));
  menu.itemsContainer = items;
}

}  // namespace smithereens
