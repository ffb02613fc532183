#pragma once

#include <string>

#include "engine/scene/component.h"

namespace smithereens {

class Graphic;
class ISceneLoader;

// The curtain, which hides a change of scene and takes every press meanwhile.
class SceneTransitionController final : public Component {
 public:
  void Construct(ISceneLoader& sceneLoader) { _sceneLoader = &sceneLoader; }

  // Ignored while an earlier change is still under way.
  void LoadScene(std::string sceneName);
  bool IsLoading() const { return _change.IsRunning(); }

  Task<> Show();
  Task<> Hide();

  Ref<Graphic> background;

 private:
  Task<> ChangeScene(std::string sceneName);

  ISceneLoader* _sceneLoader = nullptr;
  TaskHandle _change;
};

}  // namespace smithereens
