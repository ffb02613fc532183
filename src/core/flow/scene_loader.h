#pragma once

#include <memory>
#include <string>

#include "engine/base/task.h"

namespace smithereens {

class SceneDirector;
class SceneLoad;
class Scheduler;

inline constexpr char kGameScene[] = "Game";

class ISceneLoader {
 public:
  virtual ~ISceneLoader() = default;

  // Done once the scene is ready. It replaces the open one when the caller allows its activation.
  virtual Task<std::shared_ptr<SceneLoad>> Load(std::string sceneName) = 0;
};

class SceneLoader final : public ISceneLoader {
 public:
  SceneLoader(SceneDirector& director, Scheduler& scheduler)
      : _director(director), _scheduler(scheduler) {}

  Task<std::shared_ptr<SceneLoad>> Load(std::string sceneName) override;

 private:
  SceneDirector& _director;
  Scheduler& _scheduler;
};

}  // namespace smithereens
