#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/flow/late_injection.h"
#include "puppet/commands/puppet_command_type.h"
#include "puppet/commands/puppet_commands.h"

namespace smithereens {

class ICameraService;
class LogicPoint;
class PointsManager;
class TriggerObserver;

// Runs the puppet's commands. A request does not cancel those under way: call Cancel first. Being
// disabled only keeps logic points from starting their lists.
class PuppetCommandExecution final : public LateInjectable<> {
 public:
  void Construct(ICameraService& cameraService);

  // Both always complete normally. A list ends at the first command that is cancelled or fails;
  // only a failure through a missing reference is logged.
  Task<> Execute(PuppetCommandType commandType);
  Task<> Execute(std::vector<PuppetCommandType> commandsTypes);

  // Every request under way has stopped by the time this returns.
  void Cancel() { OnExecutionCanceled(); }

  // Throws for a type without a command.
  BasePuppetCommand& GetCommand(PuppetCommandType type) const;

  Event<> OnExecutionCanceled;

  Ref<PuppetRoot> root;

 private:
  // False when it was cancelled.
  Task<bool> Run(PuppetCommandType type);

  std::map<PuppetCommandType, std::unique_ptr<BasePuppetCommand>> _commands;
};

// Runs a list of commands once, when the puppet starts.
class PuppetCommandExecutionOnStart final : public Component {
 public:
  void Start() override { Spawn(commandExecution->Execute(commands)); }

  Ref<PuppetCommandExecution> commandExecution;
  std::vector<PuppetCommandType> commands;
};

// Runs the commands of the current stop's logic point when the puppet stands in it.
class LogicPointInteraction final : public Component {
 public:
  void Start() override;

  Ref<TriggerObserver> observer;
  Ref<PuppetCommandExecution> commandExecution;
  Ref<PointsManager> points;

 private:
  void Touch(SceneObject& other);
  Task<> Interact(Ref<LogicPoint> point);

  Ref<LogicPoint> _executingPoint;
};

}  // namespace smithereens
