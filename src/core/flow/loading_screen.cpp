/*
 * Runs the start-up sequence as one task: consent first, then the bar and the load side by side,
 * then the switch to the Game scene.
 */
#include "core/flow/loading_screen.h"

#include "core/flow/scene_loader.h"
#include "engine/base/log.h"
#include "engine/inject/scene_director.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/graphic.h"
#include "services/consent/gdpr_service.h"

namespace smithereens {

namespace {

constexpr float kFillTime = 0.3f;

}  // namespace

void LoadingScreen::Construct(ISceneLoader& sceneLoader, GdprService& gdpr) {
  _sceneLoader = &sceneLoader;
  _gdpr = &gdpr;
}

void LoadingScreen::Initialize() {
  progress->fillAmount = 0;
  Spawn(LoadGameScene());
}

Task<> LoadingScreen::LoadGameScene() {
  LogInfo("Start GDPR flow!!!");
  co_await _gdpr->RunWithGdpr();

  LogInfo("Start Loading scene!!!");
  // Not awaited yet, so the bar fills while the scene loads.
  const Tween fill = TweenTo(*progress, &ImageGraphic::fillAmount, 1, kFillTime);
  const std::shared_ptr<SceneLoad> load = co_await _sceneLoader->Load(kGameScene);
  co_await fill.Finished();

  eventSystemRoot->Destroy();
  // The loader held the scene back, so it cannot open before the bar is full.
  load->AllowActivation(true);
}

}  // namespace smithereens
