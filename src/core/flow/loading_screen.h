#pragma once

#include "engine/inject/steps.h"
#include "engine/scene/component.h"

namespace smithereens {

class GdprService;
class ISceneLoader;
class ImageGraphic;

// Waits for consent, fills its bar, and gives way to the Game scene.
class LoadingScreen final : public Component, public IInitializable {
 public:
  void Construct(ISceneLoader& sceneLoader, GdprService& gdpr);
  void Initialize() override;

  Ref<ImageGraphic> progress;
  Ref<SceneObject> eventSystemRoot;

 private:
  Task<> LoadGameScene();

  ISceneLoader* _sceneLoader = nullptr;
  GdprService* _gdpr = nullptr;
};

}  // namespace smithereens
