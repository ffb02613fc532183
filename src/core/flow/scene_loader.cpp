/*
 * Starts a scene load and checks it once a frame until it is ready.
 */
#include "core/flow/scene_loader.h"

#include "engine/inject/scene_director.h"

namespace smithereens {

Task<std::shared_ptr<SceneLoad>> SceneLoader::Load(std::string sceneName) {
  const std::shared_ptr<SceneLoad> load = _director.Load(sceneName);
  // Must precede the wait, or the scene could open by itself.
  load->AllowActivation(false);
  while (load->Progress() < SceneLoad::kReadyProgress) co_await _scheduler.NextFrame();
  co_return load;
}

}  // namespace smithereens
