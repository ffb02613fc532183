/*
 * Answers questions about the live UI by walking the canvas trees and by running the same hit test
 * that the UI system offers. Searches by name look only at what is active, while the click checks
 * also take account of whatever lies in front. Nothing is cached, so each answer holds for the
 * moment of the call.
 */
#include "engine/ui/ui_probe.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace smithereens {
namespace {

void CollectShown(SceneObject& object, std::vector<SceneObject*>& shown) {
  const auto* canvas = object.Find<Canvas>();
  // Returning here leaves out the whole subtree, as a hidden parent hides its children.
  if (!object.IsActiveSelf() || (canvas && !canvas->IsEnabled())) return;
  if (object.Find<RectTransform>()) shown.push_back(&object);
  for (SceneObject* child : object.Children()) CollectShown(*child, shown);
}

std::vector<SceneObject*> ShownFrontFirst(World& world) {
  std::vector<SceneObject*> shown;
  for (Canvas* canvas : world.System<UiSystem>().Canvases()) CollectShown(canvas->Object(), shown);
  // The walk lists back canvases first and parents before their children, which is painting order;
  // reversed, it starts with what was painted last.
  std::ranges::reverse(shown);
  return shown;
}

}  // namespace

std::vector<Ref<SceneObject>> FindUiObjects(World& world, std::string_view name) {
  std::vector<Ref<SceneObject>> found;
  for (SceneObject* object : ShownFrontFirst(world)) {
    if (object->Name() == name) found.emplace_back(object);
  }
  return found;
}

std::vector<Ref<Button>> FindClickableButtons(World& world) {
  std::vector<Ref<Button>> found;
  for (SceneObject* object : ShownFrontFirst(world)) {
    auto* button = object->Find<Button>();
    // The receiver must be this very object, so a button that is covered at its centre is left
    // out.
    if (button && button->AcceptsClicks() &&
        FindClickReceiver(world, ScreenCenter(*object)) == object) {
      found.emplace_back(button);
    }
  }
  return found;
}

void ScrollIntoView(SceneObject& object) {
  for (SceneObject* above = object.Parent(); above; above = above->Parent()) {
    auto* scroll = above->Find<ScrollView>();
    // The object must lie in the scrolled content; a scroll view's other children, outside that
    // content, do not make it move. The walk goes outwards, so nested views are handled innermost
    // first.
    if (scroll && scroll->IsActiveAndEnabled() && object.IsWithin(scroll->content->Object())) {
      scroll->ScrollIntoView(object.Get<RectTransform>());
    }
  }
}

Vec2 ScreenCenter(const SceneObject& object) {
  const auto& rect = object.Get<RectTransform>();
  return rect.LocalToScreen(rect.LocalRect().Center());
}

SceneObject* FindClickReceiver(World& world, Vec2 screen) {
  SceneObject* hit = world.System<UiSystem>().HitTest(screen);
  SceneObject* target = FindPressTarget(hit);
  return target ? target : hit;
}

bool WouldTakeClick(SceneObject& object) {
  const Vec2 center = ScreenCenter(object);
  const SceneObject* receiver = FindClickReceiver(object.GetWorld(), center);
  if (!receiver) return false;
  // For a label on a button the receiver is the button, which contains the label, so the answer is
  // true. A plain panel around the label does not count, as it has no button.
  return receiver->IsWithin(object) || (object.IsWithin(*receiver) && receiver->Find<Button>());
}

}  // namespace smithereens
