#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/task.h"

namespace smithereens {

class PuppetRoot;
class RoadPoint;
class SceneObject;
class Scheduler;

// One thing that the puppet can be told to do. An instance serves every request for it.
class BasePuppetCommand {
 public:
  explicit BasePuppetCommand(PuppetRoot& root) : _root(root) {}
  virtual ~BasePuppetCommand() = default;

  // Completes when the action is over.
  virtual Task<> Execute() = 0;

  // Stops what the action started.
  virtual void Cancel() {}

 protected:
  Scheduler& Waits() const;

  PuppetRoot& _root;
};

// Base of the commands that take the puppet to a point of its road.
class RoadCommand : public BasePuppetCommand {
 public:
  using BasePuppetCommand::BasePuppetCommand;
  void Cancel() final;

 protected:
  enum class Gait { Walk, Run };

  // Completes at once without a point.
  Task<> GoTo(const RoadPoint* point, Gait gait);
};

class MoveToCurrentPoint final : public RoadCommand {
 public:
  using RoadCommand::RoadCommand;
  Task<> Execute() override;
};

class MoveToNextPoint final : public RoadCommand {
 public:
  using RoadCommand::RoadCommand;
  Task<> Execute() override;
};

// Makes the nearest stop the current one, and runs there if it lies much deeper or nearer.
class MoveToClosestPoint final : public RoadCommand {
 public:
  using RoadCommand::RoadCommand;
  Task<> Execute() override;

 private:
  const RoadPoint* FindClosestPoint() const;
};

class LookAtTheCamera final : public BasePuppetCommand {
 public:
  LookAtTheCamera(PuppetRoot& root, SceneObject& camera);
  Task<> Execute() override;
  void Cancel() override;

 private:
  Ref<SceneObject> _camera;
  float _rotateDuration = 0.5f;  // Seconds.
};

class PlayIdleAnimation final : public BasePuppetCommand {
 public:
  using BasePuppetCommand::BasePuppetCommand;
  Task<> Execute() override;
};

class PlayRandomAnimation final : public BasePuppetCommand {
 public:
  using BasePuppetCommand::BasePuppetCommand;
  Task<> Execute() override;
};

class Wait final : public BasePuppetCommand {
 public:
  using BasePuppetCommand::BasePuppetCommand;
  Task<> Execute() override;
};

}  // namespace smithereens
