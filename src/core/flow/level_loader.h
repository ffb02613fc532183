#pragma once

#include "engine/base/task.h"
#include "progression/locations/location_id.h"

namespace smithereens {

class GameLevel;
class IResourceLoader;
class World;
struct LevelsConfig;

class ILevelLoader {
 public:
  virtual ~ILevelLoader() = default;

  // A new instance of the location's level, not yet injected. The task is done on return.
  virtual Task<Ref<GameLevel>> Load(LocationId id) = 0;
};

class ILevelAnalyticsDataProvider {
 public:
  virtual ~ILevelAnalyticsDataProvider() = default;

  virtual bool RandomLevel() const = 0;

  // The last loaded location's number plus one; 0 before the first.
  virtual int LoadedLevelNumber() const = 0;
};

class LevelLoader final : public ILevelLoader, public ILevelAnalyticsDataProvider {
 public:
  LevelLoader(const LevelsConfig& config, IResourceLoader& resources, World& world)
      : _config(config), _resources(resources), _world(world) {}

  Task<Ref<GameLevel>> Load(LocationId id) override;
  bool RandomLevel() const override { return false; }
  int LoadedLevelNumber() const override { return _loadedLevelNumber; }

 private:
  const LevelsConfig& _config;
  IResourceLoader& _resources;
  World& _world;
  int _loadedLevelNumber = 0;
};

}  // namespace smithereens
