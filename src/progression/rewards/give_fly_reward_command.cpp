/*
 * Animates a reward as icons that scatter, pause and fly to a target one after another, paying a
 * share on each arrival. Execute sets the pace, while the tween callbacks pay and clean up. Both
 * work on one shared Flock, which the callbacks keep alive after Execute has ended.
 */
#include "progression/rewards/give_fly_reward_command.h"

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "progression/rewards/game_reward_service.h"

namespace smithereens {
namespace {

constexpr int kIconCount = 10;
constexpr float kSpread = 100;  // Either way along each axis.

// Seconds.
constexpr float kSpreadTime = 0.2f;
constexpr float kFlightTimeX = 0.19f;
// Slightly longer than the flight along X, so that an icon is at its target on both axes when the
// Y tween completes.
constexpr float kFlightTimeY = 0.2f;
constexpr float kPause = 0.3f;

// Starts the copy at the start position and sends it to a random point in a square around it,
// without waiting for it to get there.
SceneObject& Scatter(const Template& icon, SceneObject& start) {
  World& world = start.GetWorld();
  SceneObject& copy = world.Instantiate(icon, nullptr, start.Parent());
  copy.SetPosition(start.Position());
  const Vec3 offset{world.Random().Range(-kSpread, kSpread),
                    world.Random().Range(-kSpread, kSpread), 0};
  MoveTo(copy, start.Position() + offset, kSpreadTime);
  return copy;
}

}  // namespace

// The icons of one run, which may overlap with another's.
struct GiveFlyRewardCommand::Flock {
  GameResourceType resourceType;
  int share;
  std::vector<Ref<SceneObject>> copies{};
  int arrived = 0;
};

Task<> GiveFlyRewardCommand::Execute(RewardConfig reward, Ref<SceneObject> start,
                                     Ref<SceneObject> target) {
  World& world = start->GetWorld();
  // Integer division: an amount of 50 gives shares of 5.
  const auto flock =
      std::make_shared<Flock>(Flock{reward.resourceType, reward.amount / kIconCount});
  for (int i = 0; i < kIconCount; ++i) {
    flock->copies.emplace_back(Scatter(reward.flyResourceTemplate, *start));
  }
  // Longer than the spread time, so the icons have settled before the first one leaves.
  co_await world.GetScheduler().Delay(kPause);

  for (const Ref<SceneObject>& copy : flock->copies) {
    // The scene may have ended during a delay, so both ends of the flight are checked again for
    // each icon.
    if (!copy || !target) co_return;
    Fly(*copy, target->Position(), flock);
    // No gap is needed after the last icon.
    if (copy == flock->copies.back()) break;
    const int milliseconds = world.Random().Range(10, 100);
    co_await world.GetScheduler().Delay(static_cast<float>(milliseconds) / 1000);
  }
  // Outlasts the last flight, 0.3 against 0.2 seconds, so that a caller who awaits this resumes
  // after the icons have landed.
  co_await world.GetScheduler().Delay(kPause);
}

void GiveFlyRewardCommand::Fly(SceneObject& icon, Vec3 target,
                               const std::shared_ptr<Flock>& flock) {
  MoveTo(icon, Axis::X, target.x, kFlightTimeX);
  MoveTo(icon, Axis::Y, target.y, kFlightTimeY).Link(*this).OnComplete([this, &icon, flock] {
    _rewards.GiveReward(flock->resourceType, flock->share);
    icon.SetActive(false);
    // Icons that have arrived are only hidden; the tenth arrival destroys the whole flock.
    if (++flock->arrived < kIconCount) return;
    for (const Ref<SceneObject>& copy : flock->copies) copy->Destroy();
  });
}

}  // namespace smithereens
