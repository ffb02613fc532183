/*
 * Carries out the single actions that a puppet can be told to do. The road commands choose a point
 * and meet in GoTo, which sets animation, movement and gaze together, then waits on the world's
 * scheduler until the mover rests; their shared Cancel ends all three. The other commands either
 * complete at once or wait a fixed time.
 */
#include "puppet/commands/puppet_commands.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/helpers/collection_extensions.h"
#include "engine/scene/world.h"
#include "puppet/behaviours/movement.h"
#include "puppet/behaviours/puppet_animator.h"
#include "puppet/commands/road.h"
#include "puppet/lifecycle/puppet_root.h"

namespace smithereens {
namespace {

constexpr float kRunSpeed = 5;     // Units a second.
constexpr float kRunDepth = 2.5f;  // A point more than this much deeper or nearer is run to.
constexpr float kWaitTime = 2;     // Seconds.
// With a single entry, the random pick can only be Waving.
constexpr std::array kAvailableStates{AnimationState::Waving};

}  // namespace

Scheduler& BasePuppetCommand::Waits() const { return _root.GetWorld().GetScheduler(); }

void RoadCommand::Cancel() {
  _root.MoveToTarget().Stop();
  _root.LookAt().Stop();
  _root.Animator().SetState(AnimationState::Idle);
}

Task<> RoadCommand::GoTo(const RoadPoint* point, Gait gait) {
  if (!point) co_return;
  const Ref<MoveToTarget> mover = _root.moveToTarget;
  _root.Animator().SetState(gait == Gait::Run ? AnimationState::Run : AnimationState::Walk);
  mover->Move(point->Position(), gait == Gait::Run ? kRunSpeed : mover->defaultSpeed);
  _root.LookAt().Look(point->Position());

  // A mover that is gone counts as arrived, so the wait cannot outlast it.
  const auto hasArrived = [mover] { return !mover || !mover->IsMoving(); };
  co_await Waits().Until(hasArrived);
}

Task<> MoveToCurrentPoint::Execute() {
  return GoTo(_root.Points().GetCurrent<RoadPoint>(), Gait::Walk);
}

Task<> MoveToNextPoint::Execute() {
  // The road advances before the walk begins, so after a cancelled walk MoveToCurrentPoint still
  // heads for the new stop.
  _root.Points().RefreshToNextPoint();
  return GoTo(_root.Points().GetCurrent<RoadPoint>(), Gait::Walk);
}

Task<> MoveToClosestPoint::Execute() {
  const RoadPoint* point = FindClosestPoint();
  if (!point) co_return;
  if (auto* stop = point->Object().Find<PointProvider>()) _root.Points().SetCurrentPoint(*stop);

  // Depth is measured as distance from z = 0: going from 3 to 6 gives 3, above 2.5, so the puppet
  // runs; from 3 to 5 gives 2, and it walks.
  const float depth = std::abs(point->Position().z) - std::abs(_root.RenderRoot().Position().z);
  co_await GoTo(point, std::abs(depth) > kRunDepth ? Gait::Run : Gait::Walk);
}

const RoadPoint* MoveToClosestPoint::FindClosestPoint() const {
  const RoadPoint* closest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const auto& stop : _root.Points().Providers()) {
    const RoadPoint* point = stop->GetPoint<RoadPoint>();
    if (!point) continue;
    const float distance = DistanceSquared(point->Position(), _root.RenderRoot().Position());
    // On a tie the earlier stop wins. Squared distances sort like plain ones, so no root is
    // needed.
    if (distance >= least) continue;
    least = distance;
    closest = point;
  }
  return closest;
}

LookAtTheCamera::LookAtTheCamera(PuppetRoot& root, SceneObject& camera)
    : BasePuppetCommand(root), _camera(camera) {}

Task<> LookAtTheCamera::Execute() {
  // The turn and the wait share one duration, so the command completes when the turn is due to
  // end.
  _root.LookAt().Look(_camera->Position(), _rotateDuration);
  return Waits().Delay(_rotateDuration);
}

void LookAtTheCamera::Cancel() { _root.LookAt().Stop(); }

Task<> PlayIdleAnimation::Execute() {
  _root.Animator().SetState(AnimationState::Idle);
  co_return;
}

Task<> PlayRandomAnimation::Execute() {
  _root.Animator().SetState(
      CollectionExtensions::Random(kAvailableStates, _root.GetWorld().Random()));
  co_return;
}

Task<> Wait::Execute() { return Waits().Delay(kWaitTime); }

}  // namespace smithereens
