#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace smithereens {

class PointProvider;
class PuppetRoot;
struct RewardConfig;

// The limits, in world units, within which the puppet is dragged and the tornado steered.
class LevelBorder final : public Component {
 public:
  float XMin() const { return xMin; }
  float XMax() const { return xMax; }
  float YMin() const { return yMin; }
  float YMax() const { return yMax; }

  float xMin = 0;
  float xMax = 0;
  float yMin = 0;
  float yMax = 0;
};

// The stops that the puppet walks, in order.
class LevelRoadMap final : public Component {
 public:
  const std::vector<Ref<PointProvider>>& RoadMap() const { return roadMap; }

  std::vector<Ref<PointProvider>> roadMap;
};

// Where a new puppet stands.
class PuppetSpawnPoint final : public Component {
 public:
  Vec3 Position() const { return puppetStartPoint->Position(); }
  SceneObject& Transform() const { return *puppetStartPoint; }
  void PlacePuppet(PuppetRoot& root, Vec3 offset = {}) const;

  Ref<SceneObject> puppetStartPoint;
  Ref<SceneObject> ceiling;  // Switched off while a puppet leaves or enters from above.
  Vec3 startRotation;        // Euler angles.
};

// What the rest of the scene knows of the loaded level.
class ILevelInfo {
 public:
  virtual ~ILevelInfo() = default;

  virtual const RewardConfig* Reward() const = 0;  // Null for a level without one.
  virtual LevelBorder& Border() const = 0;
  virtual LevelRoadMap& RoadMap() const = 0;
  virtual PuppetSpawnPoint& SpawnPoint() const = 0;
};

// The root of every level template.
class GameLevel final : public Component, public ILevelInfo {
 public:
  const RewardConfig* Reward() const override { return reward.get(); }
  LevelBorder& Border() const override { return *border; }
  LevelRoadMap& RoadMap() const override { return *roadMap; }
  PuppetSpawnPoint& SpawnPoint() const override { return *spawnPoint; }

  std::shared_ptr<const RewardConfig> reward;
  Ref<LevelBorder> border;
  Ref<LevelRoadMap> roadMap;
  Ref<PuppetSpawnPoint> spawnPoint;
};

}  // namespace smithereens
