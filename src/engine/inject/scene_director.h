#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/inject/container.h"

namespace smithereens {

// A scene is its objects and the services that live as long as they do.
struct SceneDefinition {
  Template objects;
  Installer installer;
};

// A scene on its way in. It replaces the open one between two frames, once ready and allowed to.
class SceneLoad {
 public:
  static constexpr float kReadyProgress = 0.9f;

  // 0 at first, kReadyProgress while it waits to be activated, 1 once it is the open scene.
  float Progress() const { return _progress; }
  bool IsDone() const { return _progress >= 1; }
  void AllowActivation(bool allow) { _mayActivate = allow; }

 private:
  friend class SceneDirector;

  std::string _scene;
  float _progress = 0;
  bool _mayActivate = true;
};

// Owns the application's container and the open scene's, and swaps scenes. It must be destroyed
// before its world, and is bound in the application's container.
class SceneDirector : public Owner {
 public:
  explicit SceneDirector(World& world);

  // Shuts down: closes the scene, destroys the objects kept across scenes, and only then disposes
  // the application's container.
  ~SceneDirector();

  Container& AppContainer() { return _app; }

  // The open scene's; the application's while there is none.
  Container& SceneContainer() { return _scene ? *_scene : _app; }
  const std::string& SceneName() const { return _sceneName; }

  void Register(std::string name, SceneDefinition definition);

  // Builds the application's container and opens the first scene. Errors pass to the caller.
  void Launch(const std::string& firstScene);

  // Throws for an unknown name. A later load takes the place of one that has not activated.
  std::shared_ptr<SceneLoad> Load(const std::string& name);

 private:
  const SceneDefinition& Definition(const std::string& name) const;
  void AdvanceLoad();
  void Open(const std::string& name);
  void Close();

  World& _world;
  Container _app;
  std::unique_ptr<Container> _scene;
  std::string _sceneName;
  std::map<std::string, SceneDefinition> _definitions;
  std::shared_ptr<SceneLoad> _load;
};

}  // namespace smithereens
