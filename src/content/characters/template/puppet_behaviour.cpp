/*
 * Wires up the components that let a puppet act, most of them on one child object. They find each
 * other through the references in PuppetRoot and through lookups on that child, so the order of
 * the calls matters: balance events and commands come first, and the road, grabbing and
 * counter-attack build on them. The puppet must already have its master and its animator.
 */
#include "content/characters/template/puppet_behaviour.h"

#include "content/characters/rig/body_animations.h"
#include "content/characters/template/speech_bubble.h"
#include "engine/ragdoll/muscle_controller.h"
#include "puppet/behaviours/counter_attack.h"
#include "puppet/behaviours/falling.h"
#include "puppet/behaviours/movement.h"
#include "puppet/commands/command_execution.h"
#include "puppet/commands/road.h"
#include "puppet/grabbing/puppet_hold.h"
#include "puppet/lifecycle/puppet_root.h"
#include "weapons/contacts/observers.h"

namespace smithereens {
namespace {

// Turns a thrown thing end over end once it has left the hand.
class TumbleInFlight final : public Component {
 public:
  void Update() override {
    // An object with a parent is still being held. The angles are rates per second, so a frame of
    // 0.02 s turns it by 8.4, 1.8 and 5.2.
    if (!Object().Parent()) Object().Rotate(FromEuler(Vec3(420, 90, 260) * DeltaTime()));
  }
};

// Gives each balance signal of the master a component of its own, which GetUp and the attack later
// fetch by type. A puppet without them could not tell those two when it falls or stands again.
void AddBalanceEvents(SceneObject& behaviour, MuscleController& master) {
  behaviour.Add<LoseBalanceEvent>().Connect(master.OnLoseBalance);
  behaviour.Add<StartGettingUpEvent>().Connect(master.OnStartGettingUp);
  behaviour.Add<BalanceRestoreEvent>().Connect(master.OnRegainBalance);
}

// Each component is stored in the puppet and given the puppet as its root, so that the commands
// can reach one another through it. The executor must be stored before the greeting, the stops,
// the attack and the grabbing copy the reference.
void AddCommands(SceneObject& behaviour, PuppetRoot& puppet) {
  puppet.moveToTarget = behaviour.Add<MoveToTarget>();
  puppet.moveToTarget->root = puppet;
  puppet.lookAt = behaviour.Add<LookAt>();
  puppet.lookAt->root = puppet;
  puppet.lookAt->duration = 0.35f;
  puppet.commandExecution = behaviour.Add<PuppetCommandExecution>();
  puppet.commandExecution->root = puppet;

  using Command = PuppetCommandType;
  auto& greeting = behaviour.Add<PuppetCommandExecutionOnStart>();
  greeting.commandExecution = puppet.commandExecution;
  greeting.commands = {Command::PlayRandomAnimation, Command::Wait, Command::MoveToCurrentPoint};
}

void AddRoadSense(SceneObject& behaviour, PuppetRoot& puppet) {
  puppet.points = behaviour.Add<PointsManager>();
  auto& stops = behaviour.Add<LogicPointInteraction>();
  // The trigger is watched from the render root, not from the behaviour object that holds the
  // other components.
  stops.observer = puppet.RenderRoot().Object().Add<TriggerObserver>();
  stops.commandExecution = puppet.commandExecution;
  stops.points = puppet.points;

  auto& getUp = behaviour.Add<GetUp>();
  // Needs the event that AddBalanceEvents has put on this same object.
  getUp.balanceRestore = behaviour.Get<BalanceRestoreEvent>();
  getUp.commandExecution = puppet.commandExecution;
}

// Splits the work in two: the toss knows what to throw, from where and how hard, and the attack
// component joins it to the commands, the turning of the gaze and the balance events.
void AddCounterAttack(SceneObject& behaviour, PuppetRoot& puppet, SceneObject& hand,
                      CharacterId id) {
  auto& toss = behaviour.Add<DefaultAttack>();
  // The id is captured by value, because the function is kept in the component and runs long after
  // this call has returned.
  toss.thrownObject = [id](SceneObject& root) {
    root.SetName("Thrown");
    BuildThrownObject(root, id);
    root.Add<TumbleInFlight>();
  };
  toss.startPosition = hand;
  toss.throwDelay = kThrowReleaseTime;
  toss.throwDuration = 0.6f;
  toss.throwPower = 0.7f;
  toss.cameraOffset = {0, -0.2f, 0.7f};
  toss.animator = puppet.animator;

  auto& attack = behaviour.Add<AttackComponent>();
  attack.attack = toss;
  attack.commands = puppet.commandExecution;
  attack.lookAt = puppet.lookAt;
  attack.loseBalance = behaviour.Get<LoseBalanceEvent>();
  attack.restoreBalance = behaviour.Get<BalanceRestoreEvent>();
  attack.attackCooldown = 8;  // Long enough to reach another stop between two throws.
}

// One listener serves both the dragging and the cancelling of commands, so the two go by the same
// hold.
void AddGrabbing(SceneObject& behaviour, PuppetRoot& puppet) {
  auto& grab = behaviour.Add<PuppetHoldListener>();
  auto& drag = behaviour.Add<PuppetHoldDisplacement>();
  drag.holdListener = grab;
  drag.moveLerp = 0.25f;
  auto& stop = behaviour.Add<CancelCommandsExecutionWhileHold>();
  stop.holdListener = grab;
  stop.execution = puppet.commandExecution;
}

}  // namespace

void AddBehaviour(PuppetRoot& puppet, const CharacterModel& model, CharacterId id) {
  SceneObject& behaviour = puppet.Object().AddChild("Behaviour");
  AddBalanceEvents(behaviour, puppet.Master());
  AddCommands(behaviour, puppet);
  AddRoadSense(behaviour, puppet);
  AddGrabbing(behaviour, puppet);

  // The hand is dereferenced here, so every model must name a throwing hand.
  AddCounterAttack(behaviour, puppet, *model.throwingHand, id);
  AddSpeech(puppet.Object(), model);
}

}  // namespace smithereens
