/*
 * Builds the loading scene, whose screen is handed both its progress part and the object that
 * carries the event system, and separately the curtain, which renames the root it is given and
 * puts the controller there.
 */
#include "content/scenes/loading_scene.h"

#include "content/ui/loading_screen.h"
#include "core/flow/loading_screen.h"
#include "core/flow/scene_transition.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/graphics/graphic.h"

namespace smithereens {

void BuildLoadingScene(SceneObject& root) {
  SceneObject& events = root.AddChild("EventSystem");
  events.Add<EventSystem>();

  SceneObject& view = root.AddChild("LoadingScreen");
  auto& screen = view.Add<LoadingScreen>();
  screen.progress = BuildLoadingView(view);
  screen.eventSystemRoot = events;
}

void BuildCurtain(SceneObject& root) {
  root.SetName("Curtain");
  root.Add<SceneTransitionController>().background = BuildCurtainView(root);
}

}  // namespace smithereens
