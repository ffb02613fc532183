/*
 * Fades a curtain in, swaps the scene behind it and fades it out, all in one task whose handle
 * tells whether a change is running.
 */
#include "core/flow/scene_transition.h"

#include "core/flow/scene_loader.h"
#include "engine/inject/scene_director.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/graphic.h"

namespace smithereens {

namespace {

constexpr float kFadeTime = 0.1f;

}  // namespace

void SceneTransitionController::LoadScene(std::string sceneName) {
  if (!IsLoading()) _change = Spawn(ChangeScene(std::move(sceneName)));
}

Task<> SceneTransitionController::Show() {
  // Enabled before the fade, or the fade would run unseen.
  background->SetEnabled(true);
  co_await FadeTo(*background, 1, kFadeTime).Finished();
}

Task<> SceneTransitionController::Hide() {
  co_await FadeTo(*background, 0, kFadeTime).Finished();
  background->SetEnabled(false);
}

Task<> SceneTransitionController::ChangeScene(std::string sceneName) {
  co_await Show();
  // Comes back ready but held, so the swap waits for a curtain that is already opaque.
  const std::shared_ptr<SceneLoad> load = co_await _sceneLoader->Load(sceneName);
  load->AllowActivation(true);
  co_await NextFrame();  // Scenes swap between frames, and the old one must not show through.
  co_await Hide();
}

}  // namespace smithereens
