/*
 * Turns command types into running coroutines and ties them to the road's logic points. Execute
 * awaits the listed commands in turn through Run, which ends early when OnExecutionCanceled is
 * raised. LogicPointInteraction sits on top: contact with the current stop's logic point cancels
 * what is running and starts that point's list. Construct must come before any request, since it
 * makes the command objects.
 */
#include "puppet/commands/command_execution.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "puppet/commands/road.h"
#include "puppet/lifecycle/puppet_root.h"
#include "weapons/cameras/camera_services.h"
#include "weapons/contacts/observers.h"

namespace smithereens {

void PuppetCommandExecution::Construct(ICameraService& cameraService) {
  if (!_commands.empty()) return;  // A request may be running on them.
  using Type = PuppetCommandType;
  SceneObject& camera = cameraService.Main().Object();
  _commands[Type::MoveToCurrentPoint] = std::make_unique<MoveToCurrentPoint>(*root);
  _commands[Type::MoveToNextPoint] = std::make_unique<MoveToNextPoint>(*root);
  _commands[Type::PlayRandomAnimation] = std::make_unique<PlayRandomAnimation>(*root);
  _commands[Type::Wait] = std::make_unique<Wait>(*root);
  _commands[Type::LookAtTheCamera] = std::make_unique<LookAtTheCamera>(*root, camera);
  _commands[Type::PlayIdleAnimation] = std::make_unique<PlayIdleAnimation>(*root);
  _commands[Type::MoveToClosestPoint] = std::make_unique<MoveToClosestPoint>(*root);
}

Task<> PuppetCommandExecution::Execute(PuppetCommandType commandType) {
  return Execute(std::vector{commandType});
}

// The list is taken by value, so it lives in the coroutine's frame and outlasts the caller's
// vector, which may be a logic point's own.
Task<> PuppetCommandExecution::Execute(std::vector<PuppetCommandType> commandsTypes) {
  try {
    for (const PuppetCommandType type : commandsTypes) {
      // Given Wait, Attack, PlayIdleAnimation, the wait completes, GetCommand throws at Attack,
      // and the idle animation is never reached.
      const bool finished = co_await Run(type);
      if (!finished) break;
    }
  } catch (const MissingReference& error) {
    LogError("{}", error.what());
  } catch (const Error&) {
    // The puppet merely stands until its next request.
  }
}

BasePuppetCommand& PuppetCommandExecution::GetCommand(PuppetCommandType type) const {
  const auto found = _commands.find(type);
  if (found == _commands.end()) throw Error("No command of type {}", static_cast<int>(type));
  return *found->second;
}

Task<bool> PuppetCommandExecution::Run(PuppetCommandType type) {
  BasePuppetCommand& command = GetCommand(type);

  // Shared with the handler, since cancelling ends this coroutine inside the call.
  const auto source = std::make_shared<CancellationSource>();
  const Subscription onCancel = OnExecutionCanceled.Subscribe([source] { source->Cancel(); });
  const bool finished = co_await source->Finishes(command.Execute());
  // This has to happen before the canceller gets control back: any later, it could halt a new
  // request served by the same command object.
  if (!finished) command.Cancel();
  co_return finished;
}

void LogicPointInteraction::Start() {
  Listen(observer->OnStay, [this](Collider& other) { Touch(other.Object()); });
  Listen(commandExecution->OnExecutionCanceled, [this] { _executingPoint = nullptr; });
}

void LogicPointInteraction::Touch(SceneObject& other) {
  LogicPoint* point = other.Find<LogicPoint>();
  // Contacts repeat while the puppet stays, so a point whose list is running must not start it
  // again.
  if (!point || point != points->GetCurrent<LogicPoint>() || point == _executingPoint.Get()) return;
  if (commandExecution->IsEnabled()) Spawn(Interact(point));
}

Task<> LogicPointInteraction::Interact(Ref<LogicPoint> point) {
  // Must come before the assignment below, because the handler set up in Start clears
  // _executingPoint on every cancel.
  commandExecution->Cancel();
  _executingPoint = point;
  co_await EndOfFrame();
  if (_executingPoint != point) co_return;  // Cancelled meanwhile.
  co_await commandExecution->Execute(point->Commands());
  _executingPoint = nullptr;
}

}  // namespace smithereens
